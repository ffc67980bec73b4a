/*
 * Animates and sounds an airplane from the state of its controls. Each PlanePart finds the
 * controls among its parents when it is created, and the frame methods then read throttle, speed
 * or deflection from them without writing back. The collider works the other way and hands
 * contacts to the controls, while the landing, smoke and animation sounds wait to be called.
 */
#include "game/vehicles/airplane/plane_parts.h"

#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/ribbons.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/airplane/airplane_controls.h"

namespace vex {
namespace {

// Degrees at full deflection.
constexpr float kElevatorSwing = -30.0f;
constexpr float kAileronSwing = 45.0f;
constexpr float kRudderSwing = -45.0f;

constexpr float kBlurringPower = 0.5f;
constexpr float kIdlePower = 0.05f;
constexpr float kFullSpin = 8000.0f; ///< Degrees a second.
constexpr float kFlickerPeriod = 0.05f;
constexpr float kRollFadeRate = 5.0f;
constexpr float kExhaustSpeed = 10.0f;

void Tune(SoundSource& source, float volume, float pitch)
{
    source.volume = volume;
    source.pitch = pitch;
}

} // namespace

void PlanePart::OnCreate()
{
    planeMovement = GetInParents<AirplaneControls>();
}

void PlaneCollider::OnContactEnter(const Contact& contact)
{
    // The controls hear of a contact first, and clear their own flag if they have dealt with it.
    if (!CanCheckCollsion || !planeController->CanCheckCollsion)
        return;
    planeController->CalculateCollsion(contact);
    // Closes only this component's own gate, for 0.2 seconds, so that one scrape is not counted at
    // every touch. ResetCheck does not reopen the controls' gate.
    CanCheckCollsion = false;
    After(kTimeBetweenContacts, &PlaneCollider::ResetCheck);
}

void PlaneFlaps::OnFrame()
{
    const AirplaneControls& plane = *planeMovement;
    const float pitch = plane.currentElevatorRotation / plane.maxElevatorRotation;
    const float roll = plane.currentAileronRotation / plane.maxAileronRotation;
    // Only the rudder's share is clamped; the other two swing as far as the controls' values take
    // them. An elevator at half its maximum gives 0.5 * -30 = -15 degrees.
    const float yaw = Clamp(plane.currentRudderRotation / plane.maxRudderRotation, -1.0f, 1.0f);
    elevator->SetLocalEulerAngles(kRight * kElevatorSwing * pitch);
    aileronL->SetLocalEulerAngles(kRight * kAileronSwing * roll);
    // Opposite in sign to the left one, since ailerons roll the airplane by working against each
    // other.
    aileronR->SetLocalEulerAngles(kRight * -kAileronSwing * roll);
    rudder->SetLocalEulerAngles(kUp * kRudderSwing * yaw);
}

void PlanePropeller::OnStart()
{
    lowrot = static_cast<float>(Random().Int(0, 360));
    randomizer = Random().Range(0.7f, 1.3f);
}

void PlanePropeller::OnFrame()
{
    // Trails the throttle: after a jump from 0 to full, it takes about 0.7 seconds to pass the
    // half at which the blur takes over.
    power = Lerp(power, planeMovement->throttle, FrameTime());
    ShowBlur(power > kBlurringPower);
    if (power > kBlurringPower)
        return;
    // The idle share keeps the blades turning at no throttle, at 0.05 * 8000 = 400 degrees a
    // second before the randomizer. Wrapping keeps the angle small enough to stay exact.
    lowrot = Repeat(lowrot + FrameTime() * randomizer * (power + kIdlePower) * kFullSpin, 360.0f);
    low->SetLocalEulerAngles(kForward * lowrot);
}

void PlanePropeller::OnDisable()
{
    power = 0.0f;
    // Skipped if the whole object has gone inactive. The next OnFrame picks blades or blur afresh
    // from the zeroed power.
    if (Owner().IsActive())
        ShowBlur(false);
}

void PlanePropeller::ShowBlur(bool show)
{
    high->SetActive(show);
    low->SetActive(!show);
}

void PropellerAnimation::OnStart()
{
    Every(0.0f, kFlickerPeriod, &PropellerAnimation::Flicker);
}

void PropellerAnimation::Flicker()
{
    yes = !yes;
    rend->material = mats[yes ? 0 : 1];
}

void PlaneSounds::OnFrame()
{
    const AirplaneControls& plane = *planeMovement;
    const float throttle = plane.throttle;
    // At full throttle and top speed without a stall this is 0.3 + 0.6 + 0.8 = 1.7; a full stall
    // drags it down to 1.1.
    const float strain = plane.maxSpeedPercent * 0.3f + throttle * 0.6f + 0.8f - plane.stallingPercent * 0.6f;
    Tune(*far, throttle * 0.38f, throttle * 0.3f + 0.7f);
    Tune(*idle, idle_volume.Evaluate(throttle), throttle * 1.6f + 0.8f);
    Tune(*mid, throttle, strain);
    Tune(*high, throttle, strain);
    if (plane.grounded)
        Tune(*planeRoll, planeRoll_Volume.Evaluate(plane.currentSpeed), planeRoll_Pitch.Evaluate(plane.currentSpeed));
    else
        planeRoll->volume = Lerp(planeRoll->volume, 0.0f, FrameTime() * kRollFadeRate);
}

void PlaneEffects::OnFrame()
{
    engineExhaustPs->SetActive(planeMovement->currentSpeed > kExhaustSpeed);
}

void PlaneEffects::OnDisable()
{
    // OnFrame no longer runs to switch the exhaust off, so it would stay as it last was.
    if (engineExhaustPs)
        engineExhaustPs->SetActive(false);
}

void PlaneEffects::Landed()
{
    for (const Ref<ParticleSystem>& skid : tyreSkid)
        skid->Play();
}

void PlaneEffects::EngineSmoke()
{
    for (const Ref<ParticleSystem>& smoke : engineSmoke)
        smoke->Play();
}

void PlaneTrails::OnFrame()
{
    trail1->startWidth = trail2->startWidth = planeMovement->currentSpeed / planeMovement->maxSpeed;
}

void MyPlane::PlaySound()
{
    Get<SoundSource>()->Play();
}

} // namespace vex
