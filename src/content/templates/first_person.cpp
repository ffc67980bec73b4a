/*
 * Builds the player's walking body with its mover, sounds and controller, and the blur shown on
 * pause. The blur drives a Camera, so the object given to AddPauseBlur needs one by the time the
 * clip plays.
 */
#include "content/templates/first_person.h"

#include "content/sounds/impact_sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "game/core/audio/mixer_groups.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/player/character/first_person_controller.h"

namespace vex {

Object& BuildWalker(Object& root)
{
    root.tag = tag::kPlayer;
    root.SetLayer(layer::kPlayer);
    root.Add<CharacterMover>(0.42f, 2.0f).stepHeight = 0.45f;
    root.Add<SoundSource>().group = mixer::kWorld;

    auto& legs = root.Add<FirstPersonController>();
    // A jump clears 1.4 and lasts 0.76 s, safely short of the second that counts as a fall.
    legs.m_JumpSpeed = 7.5f;
    // With gravity of 9.81 doubled to 19.62, a jump at 7.5 rises 7.5 * 7.5 / 39.24 = 1.43 and
    // lasts 15 / 19.62 = 0.76 s. Change either number and both results move.
    legs.m_GravityMultiplier = 2.0f;
    legs.m_StepInterval = 5.0f;
    legs.m_HeadBob = {.HorizontalBobRange = 0.025f, .VerticalBobRange = 0.035f, .VerticaltoHorizontalRatio = 2.0f};
    legs.m_JumpBob = {.BobDuration = 0.12f, .BobAmount = 0.1f};
    legs.m_FootstepSounds = sounds::Footsteps();
    legs.m_JumpSound = sounds::Jump();
    legs.m_LandSound = sounds::Land();

    constexpr Vec3 kEyes{0, 1.8f, 0};
    return root.AddChild("Camera holder", kEyes).AddChild(std::string(named::kPlayerCamera));
}

Animator& AddPauseBlur(Object& eye)
{
    // A single key keeps the blur at 1 throughout, so any fade has to come from the state machine.
    const Clip blur = Clip::Once("Blur").Drive<&Camera::blur>("", {{0, 1.0f}});
    Animator& animator = eye.Add<Animator>(StateMachineBuilder().While("ShowFx", blur, 0.25f).Build());
    // Game time may stand still during a pause, which would freeze the blur too.
    animator.usesRealTime = true;
    return animator;
}

} // namespace vex
