/*
 * Turns joystick and jump input into movement of the character, and derives footsteps and camera
 * sway from that movement. OnFrame collects jump requests and notices the moments of landing and
 * leaving the ground; OnPhysicsStep does the moving. The two meet in `m_Jump`, `m_Jumping` and
 * `m_MoveDir`, which one writes and the other picks up. Landing also starts DipCamera, whose
 * offset BobCamera subtracts in later physics steps.
 */
#include "game/player/character/first_person_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace vex {
namespace {

constexpr float kStepsAfterLanding = 0.5f;
constexpr float kPushPerSpeed = 0.1f;

} // namespace

// The two axes wrap separately at the end of the curve, so a ratio other than 1 lets them drift
// apart. With the default curve, 1.9 advanced by 0.2 comes round to 0.1.
Vec3 CurveBob::Advance(float steps)
{
    const Vec3 offset{Bobcurve.Evaluate(cycle.x) * HorizontalBobRange, Bobcurve.Evaluate(cycle.y) * VerticalBobRange,
                      0};
    cycle.x = Repeat(cycle.x + steps, Bobcurve.EndTime());
    cycle.y = Repeat(cycle.y + steps * VerticaltoHorizontalRatio, Bobcurve.EndTime());
    return offset;
}

void FirstPersonController::OnStart()
{
    m_CharacterController = Get<CharacterMover>();
    m_AudioSource = Get<SoundSource>();
    m_Camera = GetInChildren<Camera>();
    // The rest position that BobCamera measures from; it has to be read before the first bob moves
    // the camera.
    m_OriginalCameraPosition = m_Camera->Owner().LocalPosition();
    iniSpeed = m_RunSpeed;
}

void FirstPersonController::SetWalkSpeed(float speed)
{
    // Sets the running speed, despite the name; `m_WalkSpeed` is left alone.
    m_RunSpeed = speed;
    inverseDirection = speed == kSelfieSpeed ? -1.0f : 1.0f;
}

void FirstPersonController::SetHeadBob(float bob)
{
    m_HeadBob.HorizontalBobRange = m_HeadBob.VerticalBobRange = bob;
}

void FirstPersonController::OnFrame()
{
    // A press is held until a grounded physics step uses it, because frames and physics steps do
    // not pair up one to one. A press made in the air therefore becomes a jump on landing.
    m_Jump = m_Jump || VirtualButtonPressed("Jump") || KeyPressed(Key::Space);

    const bool isGrounded = m_CharacterController->IsGrounded();
    // `m_PreviouslyGrounded` starts false, so a character that begins on the ground lands once in
    // its first frame.
    if (isGrounded && !m_PreviouslyGrounded)
        Land();
    // Off an edge: the fall starts from rest, not from the speed that held the body to the ground.
    if (!isGrounded && !m_Jumping && m_PreviouslyGrounded)
        m_MoveDir.y = 0.0f;
    m_PreviouslyGrounded = isGrounded;
}

void FirstPersonController::Land()
{
    Run(DipCamera());
    m_AudioSource->PlayOneShot(m_LandSound);
    // The next footstep is due half a unit of the cycle from now, whatever was left of the old
    // stride.
    m_NextStep = m_StepCycle + kStepsAfterLanding;
    m_MoveDir.y = 0.0f;
    m_Jumping = false;
}

// Rises from 0 to BobAmount and falls back in twice BobDuration: with 0.2 seconds, the offset is
// half at 0.1, full at 0.2 and half again at 0.3. A duration of 0 skips the loop, so nothing is
// divided by it.
Sequence FirstPersonController::DipCamera()
{
    for (float time = 0.0f; time < 2.0f * m_JumpBob.BobDuration; time += PhysicsStep()) {
        m_JumpBob.m_Offset = m_JumpBob.BobAmount * PingPong(time / m_JumpBob.BobDuration, 1.0f);
        co_await NextPhysicsStep();
    }
    m_JumpBob.m_Offset = 0.0f;
}

void FirstPersonController::OnPhysicsStep()
{
    const Vec2 stick{JoystickAxis("Horizontal"), JoystickAxis("Vertical")};
    const float speed = m_IsWalking ? m_WalkSpeed : m_RunSpeed;
    m_Input = Length(stick) > 1.0f ? Normalized(stick) : stick;

    const Vec3 velocity =
        Owner().DirectionToWorld(Vec3(stick.x * speed, m_MoveDir.y, stick.y * speed) * inverseDirection);
    // Only the sideways parts are taken from the turned vector. Height keeps its own value, so a
    // reversed joystick does not reverse a fall or a jump.
    m_MoveDir = {velocity.x, m_MoveDir.y, velocity.z};
    // Comes before Move so that a jump or gravity counts in this step; PushBodies comes after, as
    // it reads what Move ran into.
    MoveVertically();
    m_CollisionFlags = m_CharacterController->Move(m_MoveDir * PhysicsStep());
    PushBodies();

    // Running at 9 on the flat gives 9 + 9 * 0.7 = 15.3, so a stride of 5 takes about a third of a
    // second. Walking at 4 gives 8.
    const float pace = Length(m_CharacterController->Velocity()) + speed * (m_IsWalking ? 1.0f : m_RunstepLenghten);
    AdvanceSteps(pace);
    if (m_UseHeadBob)
        BobCamera(pace);
}

void FirstPersonController::MoveVertically()
{
    if (!m_CharacterController->IsGrounded()) {
        // The jump request is tested only on the ground, so a step in the air does not use it up.
        m_MoveDir += Gravity() * m_GravityMultiplier * PhysicsStep();
    } else if (std::exchange(m_Jump, false)) {
        m_MoveDir.y = m_JumpSpeed;
        m_AudioSource->PlayOneShot(m_JumpSound);
        m_Jumping = true;
    } else {
        // Set afresh in each grounded step, not accumulated, so the downward speed does not grow
        // while standing.
        m_MoveDir.y = -m_StickToGroundForce;
    }
}

void FirstPersonController::PushBodies()
{
    if (m_CollisionFlags.IsOnlyBelow())
        return;
    // The stride, not what is left of it: once a body has stopped the capsule, its actual speed is nil, and a row of
    // cones would hold the character for good.
    const Vec3 shove = Flat(m_MoveDir) * kPushPerSpeed;
    for (const MoverHit& hit : m_CharacterController->Hits()) {
        if (hit.body && !hit.body->IsKinematic())
            hit.body->AddForceAt(shove, hit.point, Push::Impulse);
    }
}

bool FirstPersonController::IsMoving() const
{
    return Normalized(m_CharacterController->Velocity()) != Vec3{};
}

void FirstPersonController::AdvanceSteps(float pace)
{
    // Needs both real movement and a tilted stick: running against a wall or being carried along
    // makes no steps.
    if (IsMoving() && m_Input != Vec2{})
        m_StepCycle += pace * PhysicsStep();
    if (m_StepCycle <= m_NextStep)
        return;
    // The cycle runs on in the air, where a due step passes silently.
    m_NextStep = m_StepCycle + m_StepInterval;
    if (m_CharacterController->IsGrounded())
        PlayFootstep();
}

// Needs at least two sounds, since the swap picks an index from 1 up.
void FirstPersonController::PlayFootstep()
{
    // The one just played goes to the front, where the next choice cannot land.
    std::swap(m_FootstepSounds[0], m_FootstepSounds[Random().Int(1, static_cast<int>(m_FootstepSounds.size()))]);
    m_AudioSource->PlayOneShot(m_FootstepSounds[0]);
}

void FirstPersonController::BobCamera(float pace)
{
    Object& camera = m_Camera->Owner();
    Vec3 position = camera.LocalPosition();
    // Dividing by the stride length makes one stride one unit of the curve, so the default curve,
    // 2 long, sways one way on one step and the other way on the next. Otherwise only the height
    // returns to rest.
    if (IsMoving() && m_CharacterController->IsGrounded())
        position = m_OriginalCameraPosition + m_HeadBob.Advance(pace * FrameTime() / m_StepInterval);
    else
        position.y = m_OriginalCameraPosition.y;
    // Both branches set the height from the rest position, so the dip does not pile up from step
    // to step.
    camera.SetLocalPosition(position - kUp * m_JumpBob.m_Offset);
}

} // namespace vex
