/*
 * Passes the motor's state to the EngineSound each frame: speed in km/h, shifting, reversing, an
 * open or closed throttle, and an rpm worked out from targetPitch.
 */
#include "game/vehicles/drivetrain/engine_sound_feed.h"

#include "engine/audio/engine_sound.h"
#include "game/vehicles/drivetrain/gas_motor.h"

namespace vex {
namespace {

constexpr float kKilometresAnHourPerSpeed = 3.6f;
constexpr float kMaxSpeed = 250.0f;
constexpr float kIdleRpm = 900.0f;

} // namespace

void EngineSoundFeed::OnStart()
{
    motor = Get<GasMotor>();
    voice = Get<EngineSound>();
    voice->maxSpeed = kMaxSpeed;
    Destroy(Get<SoundSource>());
}

void EngineSoundFeed::OnFrame()
{
    voice->SetEnabled(motor->ignition && motor->health > 0.0f);
    EngineSound::Reading& reading = voice->reading;
    reading.speed = vp->velMag * kKilometresAnHourPerSpeed;
    reading.isShifting = motor->shifting;
    reading.isReversing = vp->reversing;
    reading.isThrottleOpen = motor->IsPulling() && !motor->shifting;
    // An open throttle maps targetPitch onto idle to maxRpm. A closed one, as during a shift, lets
    // the last rpm sink towards 900, by 20 a call at 100 km/h.
    reading.rpm = reading.isThrottleOpen ? Lerp(kIdleRpm, voice->maxRpm, motor->targetPitch)
                                         : std::max(reading.rpm - (reading.speed / 10.0f + 10.0f), kIdleRpm);
}

} // namespace vex
