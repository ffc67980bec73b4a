#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/math/curve.h"
#include "engine/physics/character_mover.h"
#include "engine/scene/object.h"

namespace vex {

class Camera;
class SoundSource;

/// The sway of the camera while walking.
struct CurveBob {
    float HorizontalBobRange = 0.33f; ///< World units.
    float VerticalBobRange = 0.33f;
    Curve Bobcurve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}, {1.5f, -1}, {2, 0}});
    float VerticaltoHorizontalRatio = 1.0f;
    Vec2 cycle;

    /// The camera's offset now; then moves `steps` of a stride on along the curve.
    Vec3 Advance(float steps);
};

/// The dip of the camera on landing.
struct LerpBob {
    float BobDuration = 0.0f; ///< Seconds down, and as many back up.
    float BobAmount = 0.0f;   ///< World units.
    float m_Offset = 0.0f;
};

/// Walks a first-person body by the joystick, with jumps, head bob and footsteps. Look turns it.
class FirstPersonController : public Component {
public:
    static constexpr float kNormalSpeed = 9.0f;
    /// At exactly this speed the joystick is reversed, for the selfie camera that faces the character.
    static constexpr float kSelfieSpeed = 5.0f;

    bool m_IsWalking = false; ///< Moves at `m_WalkSpeed` instead of `m_RunSpeed`.
    float m_WalkSpeed = 4.0f;
    float m_RunSpeed = kNormalSpeed; ///< World units a second.
    float m_RunstepLenghten = 0.7f;  ///< The share of the set speed that is added to the pace of steps and bob.
    float m_JumpSpeed = 8.0f;
    float m_StickToGroundForce = 10.0f; ///< Downward speed while grounded.
    float m_GravityMultiplier = 2.0f;
    bool m_UseHeadBob = true;
    CurveBob m_HeadBob;
    LerpBob m_JumpBob;
    float m_StepInterval = 5.0f;
    std::vector<SoundClip> m_FootstepSounds; ///< The first is the one played last.
    SoundClip m_JumpSound;
    SoundClip m_LandSound;
    float iniSpeed = 0.0f;         ///< `m_RunSpeed` as it was at the start.
    float inverseDirection = 1.0f; ///< -1 reverses the joystick.

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void SetWalkSpeed(float speed);
    float GetSpeed() const { return m_RunSpeed; }
    void SetHeadBob(float bob);
    float GetHeadBob() const { return m_HeadBob.HorizontalBobRange; }

private:
    void Land();
    Sequence DipCamera();
    void MoveVertically();
    void PushBodies();
    bool IsMoving() const;
    void AdvanceSteps(float pace);
    void PlayFootstep();
    void BobCamera(float pace);

    Ref<Camera> m_Camera;
    Ref<CharacterMover> m_CharacterController;
    Ref<SoundSource> m_AudioSource;
    Vec3 m_OriginalCameraPosition;
    Vec2 m_Input;
    Vec3 m_MoveDir; ///< The velocity asked for in the last step.
    MoveFlags m_CollisionFlags;
    float m_StepCycle = 0.0f;
    float m_NextStep = 0.0f;
    bool m_Jump = false; ///< Asked for and not yet made.
    bool m_Jumping = false;
    bool m_PreviouslyGrounded = false;
};

} // namespace vex
