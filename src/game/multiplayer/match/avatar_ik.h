#pragma once

#include "engine/animation/ik.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/core/state/costume.h"

#include <array>

namespace vex {

class Animator;
class CapsuleCollider;
class Figure;
class ParticleSystem;
class SoundClip;
class SoundSource;
class ZorpTemplate;

/// Gives the capsule round a remote avatar's body the shape of a posture.
void ShapeBody(CapsuleCollider& capsule, bool crouching, bool prone);

/// How an avatar looks: it dresses the body in its player's costume, turns the head to where the player looks, brings
/// the left hand to the held gun and says the player's three-word quote. The owner's copy has it switched off, so the
/// head and hands of remote copies alone are bent; the dressing works on both.
class AvatarIk : public Component, public IkUser {
public:
    static constexpr float kIkDelay = 4.0f;      ///< After the start, before the head and hands are bent.
    static constexpr float kShootingTime = 0.3f; ///< A shot keeps the left hand on the gun this long.

    Ref<ZorpTemplate> zorpTemplate; ///< The accessories by child index, and the skins and clothes.
    Ref<Animator> anim;
    Ref<Animator> faceAnim; ///< Moves the mouth.
    Ref<SoundSource> aud;   ///< The voice; the owner's avatar hands over its own.
    Ref<Object> headwear;
    Ref<Object> eyewear;
    Ref<Object> moustaches;
    Ref<Object> popoStuff; ///< The police gear, shown while the player is police.
    Ref<Figure> smr;       ///< The body, which takes the skin and the clothes.
    // The same mounts and clothes on the body as it falls.
    Ref<Figure> ragdollRend;
    Ref<Object> rHead;
    Ref<Object> rEyeWear;
    Ref<Object> rMoustache;
    Ref<Object> rPopoStuff;
    // And on the double that the selfie camera shows.
    Ref<Object> sHead;
    Ref<Object> sEyeWear;
    Ref<Object> sMoustache;

    Costume myCostume;
    std::array<int, 3> myQuote{};
    int currentWord = 0;
    Vec3 lookAtPos;
    Ref<Object> LookTarget;
    Ref<Object> neck; ///< Whence the player looks: an aimed gun points the same way, wherever the hand holds it.
    bool applyIK = false;
    bool IsAiming = false;
    bool IsShooting = false;
    Ref<Object> myGun; ///< The third-person gun on show.
    Quat gunDefaultRot;
    Ref<Object> leftHandPos;  ///< Where the left hand holds the gun; none for melee and thrown weapons.
    bool phoneActive = false; ///< The right hand holds the phone up toward the look target.
    Ref<Object> selfieTarget; ///< Turns the hand that holds the phone.
    float ikWeight = 0.0f;
    MaterialPtr naniEyes; ///< What the eyes wear in the power-up look.

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnIkPass(Ik& ik) override;

    /// Dresses the body. An item that the catalogue lacks, as a peer may send, is item 0 of its kind.
    void SetMyCostume(int head, int eye, int moustache, int beard, int skin, int shirt, int pant, int shoes);
    void SetMyQuote(int w1, int w2, int w3, float pitch);
    TexturePtr GetSkinTexture() const;
    /// Puts this avatar's costume on another figure, as the victory stage does on its dancers; no beard.
    void DressUp(Figure& figure);
    /// Says the quote's words in turn, each after a pause as long as itself; nothing while it is being said.
    void PlayQuote();
    void PlayMouth();
    void PlayAudio(const SoundClip& clip);
    void SetShootingTrue();
    void UnShoot() { IsShooting = false; }
    void EnableIK() { applyIK = true; }

    /// The power-up look: glowing red eyes and a red rim, for ten seconds.
    static constexpr float kNaniTime = 10.0f;
    static constexpr Color kNaniColor{1, 0, 0, 1};
    void Nani();
    void NoNani();
    /// The hat and glasses give way to the police gear, on the body and on its ragdoll.
    void BecomePoPo(bool become);
    /// A rim of `colour` round the body, or none.
    void EnableOutline(Color colour);
    void DisableOutline();

    /// Whether the quote is being said.
    bool IsSpeaking() const { return IsPending(&AvatarIk::PlayQuote); }

private:
    void Wear(Object* mount, const Object* catalogue, int item);
    void WearClothes(Figure& figure) const;
    void ShowRedEyes(bool show);

    std::array<MaterialPtr, 2> ownEyes;
    void SetShader(Shader shader, Color outline);
};

/// A gun in an avatar's hand as the others see it: it flashes and sounds at each shot, and when it is put away a copy
/// of it is thrown aside.
class AvatarWeaponFx : public Component {
public:
    Ref<Object> gunToDrop; ///< The template of the thrown copy; the copy itself once the gun is made.
    Ref<ParticleSystem> muzzle;
    Ref<SoundSource> aud;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowEffects(bool playSound);
};

/// Keeps the dance camera behind and above the dancer, its parent, and in front of any wall in between.
class DanceCam : public Component {
public:
    Vec3 offset{0, 2, 4}; ///< y is the height, z the distance behind.

    void OnLateFrame() override;
};

} // namespace vex
