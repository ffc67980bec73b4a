/*
 * Runs the city's moving scenery, its timed events and the look that depends on quality. OnStart
 * sets the morning and starts the timers; the helicopter and the night sounds then keep themselves
 * going by scheduling their next call. OnFrame handles only what must move smoothly, and OnDestroy
 * resets the materials and sky that outlive the scene.
 */
#include "game/core/effects/fx_manager.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/state/progress_manager.h"
#include "game/player/look/look.h"

namespace vex {
namespace {

constexpr float kMorning = 0.375f; ///< Of a day: nine o'clock.

constexpr float kDoorSwingRate = 9.0f; ///< The share of the remaining turn made in a second.
constexpr float kDoorSlack = 1.0f;     ///< Degrees within which a door counts as shut, or as open.

constexpr float kHelicopterSpeed = 25.0f;
constexpr float kHelicopterRange = 100.0f; ///< From the world's origin, where it appears.
constexpr float kHelicopterFlight = 60.0f;

/// From `low` to `high`, both included.
float WholeNumber(int low, int high)
{
    // Int leaves out its upper bound, hence the added one.
    return static_cast<float>(Random().Int(low, high + 1));
}

} // namespace

void FxManager::OnCreate()
{
    Instance = this;
    anim = Get<Animator>();
}

void FxManager::OnStart()
{
    After(WholeNumber(10, 59), &FxManager::StartHelicopter);
    // The environment is refreshed ten times a second instead of in each frame.
    Every(kEnvironmentPeriod, kEnvironmentPeriod, &FxManager::UpdateEnvironment);
    After(WholeNumber(60, 119), &FxManager::SpookySounds);
    SetTrees_Day();
    if (const Camera* camera = Camera::Main())
        look = camera->Get<Look>();
    SetTimeOfDay(kMorning);
    defaultHitColor = hitPs->startColor;
    ApplyQuality();
}

void FxManager::OnFrame()
{
    UpdatePowersBar();
    MoveScenery();
}

void FxManager::OnDestroy()
{
    // The sky and the city's materials outlive the scene, and the next one must not inherit the night.
    TheEnvironment().SetHour(kMorning * kHoursInDay);
    skyMat->color = kWhite;
    treeMat->color = kWhite;
    SetTrees_Day();
}

void FxManager::ApplyQuality()
{
    const ProgressManager& run = *ProgressManager::Instance;
    // This only ever hides the light; nothing here shows it again.
    if (!run.shadowStatus && houseLight)
        houseLight->SetActive(false);
    showblood = run.enableBlood;

    const bool isUltra = run.qualityLevel == ProgressManager::kHighestQuality;
    // The exchange empties the list, so a material gets its shader once and a later call passes it
    // by.
    for (const MaterialPtr& material : std::exchange(UltraMats, {}))
        material->shader = FindShader(isUltra ? "Mobile/Bumped Specular" : "Mobile/Diffuse");
    if (grassUltra)
        grassUltra->SetActive(isUltra);
}

void FxManager::MoveScenery()
{
    for (const Spinner& spinner : spinners) {
        // The freeze power stops the spinners alone; door, helicopter and water carry on.
        if (spinner.obj && !IsUsingFreezePow)
            spinner.obj->Rotate(spinner.axis * spinner.speed * FrameTime());
    }
    if (doorToOpen) {
        const Quat target = Euler(0, doorTargetRot, 0);
        // Turns by a share of what is left, so the door slows as it nears its target. At 60 frames
        // a second the share is 0.15.
        doorToOpen->SetLocalRotation(Lerp(doorToOpen->LocalRotation(), target, kDoorSwingRate * FrameTime()));
    }
    if (helicopter->IsActiveSelf())
        helicopter->Translate(kForward * kHelicopterSpeed * FrameTime());
    // Worked out from the clock rather than added up, so both waters stay in step.
    water->textureOffset = lakeWater->textureOffset = {GameTime() * waterSpeed, 0.0f};
}

void FxManager::OpenDoor(Object& door)
{
    doorToOpen = door;
    // The easing only approaches its target, so an exact comparison could fail. With an open angle
    // of 130, a door at 129.5 counts as open and will shut; at 60 neither test holds and the
    // target stands.
    const auto standsAt = [&](float yaw) { return std::abs(DeltaAngle(door.LocalEulerAngles().y, yaw)) <= kDoorSlack; };
    if (standsAt(0.0f))
        doorTargetRot = doorOpenAngle;
    else if (standsAt(doorOpenAngle))
        doorTargetRot = 0.0f;
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->door);
}

void FxManager::StartHelicopter()
{
    const Vec3 start = Flat(Random().OnSphere()) * kHelicopterRange + kUp * WholeNumber(35, 59);
    // Faces the player's position at take-off and is not steered afterwards. At 25 units a second
    // for 60 seconds it covers 1500 units.
    helicopter->SetPose(start, Euler(0, YawOf(GameManager::Instance->PlayerObject().Position() - start), 0));
    helicopter->SetActive(true);
    After(kHelicopterFlight, &FxManager::StopHelicopter);
}

void FxManager::StopHelicopter()
{
    helicopter->SetActive(false);
    // Start and stop schedule each other, so an extra call to StartHelicopter would set a second
    // cycle going beside the first.
    After(WholeNumber(30, 119), &FxManager::StartHelicopter);
}

void FxManager::SpookySounds()
{
    constexpr int kThunderPercent = 30;
    if (!IsDay) {
        AudioManager& sounds = *AudioManager::Instance;
        // The roll runs from 0 to 99: 30 and above plays a spooky sound, and 0 to 29 brings
        // lightning with thunder.
        if (Random().Int(0, 100) >= kThunderPercent) {
            sounds.PlayRandomSpooky();
        } else {
            anim->SetTrigger(kLightning);
            sounds.PlayGlobalAudio(sounds.thunder);
        }
    }
    // Stands outside the night test so that the cycle survives the day.
    After(WholeNumber(25, 74), &FxManager::SpookySounds);
}

TexturePtr FxManager::GetRandomSuit() const
{
    // Each call picks afresh, so the same suit can come up twice in a row.
    return Random().Pick(clotheTextures);
}

} // namespace vex
