/*
 * Poses, dresses and voices an avatar's body. OnFrame eases LookTarget towards lookAtPos and turns
 * the gun, while OnIkPass turns the body and arms by the same target; the gun and the arms wait
 * for applyIK, and OnStart schedules EnableIK. SetMyCostume bounds the ids and stores them in
 * myCostume, which DressUp and GetSkinTexture use later. Quotes, the power-up and the shooting
 * flag run on timers that are checked or cancelled by method. DanceCam is a separate component
 * that places its object behind its parent.
 */
#include "game/multiplayer/match/avatar_ik.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/figure.h"
#include "game/core/layers.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/costume/quotes.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_fx_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/player/face/zorp_template.h"

#include <algorithm>

namespace vex {
namespace {

constexpr float kTargetFollow = 20.0f;
constexpr float kGunRest = 8.0f;
constexpr float kGripIn = 3.0f;
constexpr float kGripOut = 10.0f;
constexpr float kBodyShare = 0.25f;
constexpr float kPhoneReach = 0.7f;
/// The mouth moves twice with the power-up's cry.
constexpr std::array kNaniMouth{0.9f, 1.25f};

/// The seasonal event dresses everyone alike.
constexpr int kEventHat = 2;
constexpr int kEventSkin = 0;
constexpr int kEventShirt = 2;
constexpr int kEventPants = 5;
constexpr int kEventShoes = 6;

// An unknown id becomes 0, and so does any id when the count is 0, so a caller with an empty list
// still has to check before indexing.
int ItemOr0(int item, int count)
{
    return item >= 0 && item < count ? item : 0;
}

int CountOf(const Ref<Object>& list)
{
    return list ? list->ChildCount() : 0;
}

const QuoteWord* WordOf(int id)
{
    if (!QuoteList::Instance || id < 0 || id >= std::ssize(QuoteList::Instance->allWords))
        return nullptr;
    return &QuoteList::Instance->allWords[static_cast<size_t>(id)];
}

} // namespace

// Prone wins when both flags are set. Standing, a height of 1.88 about 0.95 spans 0.01 to 1.89,
// and crouching spans 0 to 1.4, so both keep the feet at the ground. Prone lies along Z, from
// -1.265 to 0.665.
void ShapeBody(CapsuleCollider& capsule, bool crouching, bool prone)
{
    struct Shape {
        Axis axis;
        Vec3 centre;
        float height;
    };
    constexpr Shape kStanding{Axis::Y, {0, 0.95f, 0}, 1.88f};
    constexpr Shape kCrouching{Axis::Y, {0, 0.7f, 0}, 1.4f};
    constexpr Shape kProne{Axis::Z, {0, 0.1f, -0.3f}, 1.93f};
    const Shape& shape = prone ? kProne : crouching ? kCrouching : kStanding;
    capsule.SetAxis(shape.axis);
    capsule.SetCenter(shape.centre);
    capsule.SetHeight(shape.height);
}

void AvatarIk::OnEnable()
{
    // A body that shows again stands.
    if (const Ref<CapsuleCollider> capsule = Get<CapsuleCollider>())
        ShapeBody(*capsule, false, false);
}

void AvatarIk::OnStart()
{
    if (!anim)
        anim = Get<Animator>();
    const Ref<Object> avatarRoot = Owner().Parent();
    LookTarget = NewObject((avatarRoot ? avatarRoot->name : Owner().name) + "'s lookTarget", lookAtPos);
    if (!aud)
        aud = Get<SoundSource>();
    if (aud && NetManager::Instance)
        aud->farDistance *= NetManager::Instance->GetGunDistanceX();
    After(kIkDelay, &AvatarIk::EnableIK);
}

void AvatarIk::OnFrame()
{
    // At 0.02 s a frame the target covers 0.4 of the gap; from 0.05 s on, the clamp makes it
    // arrive at once instead of overshooting.
    if (LookTarget)
        LookTarget->SetPosition(
            glm::mix(LookTarget->Position(), lookAtPos, std::clamp(FrameTime() * kTargetFollow, 0.0f, 1.0f)));
    if (!applyIK || !myGun || !LookTarget)
        return;
    // The gun is turned parallel to the line from the neck to the target, not at the target
    // itself. Without a neck the sum reduces to the target's own position.
    if (IsAiming)
        myGun->LookAt(myGun->Position() + LookTarget->Position() - (neck ? neck->Position() : myGun->Position()));
    else
        myGun->SetLocalRotation(
            glm::slerp(myGun->LocalRotation(), gunDefaultRot, std::min(FrameTime() * kGunRest, 1.0f)));
}

void AvatarIk::OnIkPass(Ik& ik)
{
    if (!applyIK || !LookTarget)
        return;
    ik.LookAt(LookTarget->Position(), 1.0f, kBodyShare);
    if (phoneActive) {
        ik.Reach(ik.rightArm, LookTarget->Position(), kPhoneReach);
        if (selfieTarget)
            ik.TurnEnd(ik.rightArm, selfieTarget->Rotation());
    }
    if (!leftHandPos)
        return;
    const bool holding = IsAiming || IsShooting;
    // The grip closes at rate 3 and opens at rate 10: at 0.02 s a frame the weight moves 0.06 of
    // the way towards 1, or 0.2 of the way towards 0. ikWeight lasts between passes, which makes
    // this a gradual blend.
    ikWeight =
        glm::mix(ikWeight, holding ? 1.0f : 0.0f, std::clamp(FrameTime() * (holding ? kGripIn : kGripOut), 0.0f, 1.0f));
    ik.Reach(ik.leftArm, leftHandPos->Position(), ikWeight);
    ik.TurnEnd(ik.leftArm, leftHandPos->Rotation(), ikWeight);
}

// The event replaces all but the eyewear, moustache and beard, and does so before the range
// checks, so its ids are bounded like any others. Without a catalogue each count is 0, so each id
// is stored as 0 and nothing is put on.
void AvatarIk::SetMyCostume(int head, int eye, int moustache, int beard, int skin, int shirt, int pant, int shoes)
{
    if (ProgressManager::Instance && ProgressManager::Instance->event_april_fools) {
        head = kEventHat;
        skin = kEventSkin;
        shirt = kEventShirt;
        pant = kEventPants;
        shoes = kEventShoes;
    }
    const ZorpTemplate* catalogue = zorpTemplate.Ptr();
    const int skins = catalogue ? static_cast<int>(catalogue->skins.size()) : 0;
    const int clothes = catalogue ? static_cast<int>(catalogue->clothes.size()) : 0;
    if (skin < 0 || skin >= skins)
        LogWarning("skin {} {}", skin, Owner().Root().name);
    myCostume = {ItemOr0(head, catalogue ? CountOf(catalogue->HeadWears) : 0),
                 ItemOr0(eye, catalogue ? CountOf(catalogue->Glasses) : 0),
                 ItemOr0(moustache, catalogue ? CountOf(catalogue->Moustaches) : 0),
                 ItemOr0(beard, catalogue ? CountOf(catalogue->Beards) : 0),
                 ItemOr0(skin, skins),
                 ItemOr0(shirt, clothes),
                 ItemOr0(pant, clothes),
                 ItemOr0(shoes, clothes)};
    if (!catalogue)
        return;
    for (Object* mount : {headwear.Ptr(), rHead.Ptr(), sHead.Ptr()})
        Wear(mount, catalogue->HeadWears.Ptr(), myCostume.hatId);
    for (Object* mount : {eyewear.Ptr(), rEyeWear.Ptr(), sEyeWear.Ptr()})
        Wear(mount, catalogue->Glasses.Ptr(), myCostume.eyewearId);
    for (Object* mount : {moustaches.Ptr(), rMoustache.Ptr(), sMoustache.Ptr()})
        Wear(mount, catalogue->Moustaches.Ptr(), myCostume.facialHair);
    for (Figure* figure : {smr.Ptr(), ragdollRend.Ptr()})
        if (figure)
            WearClothes(*figure);
}

void AvatarIk::DressUp(Figure& figure)
{
    if (const ZorpTemplate* catalogue = zorpTemplate.Ptr()) {
        Wear(figure.hat.Ptr(), catalogue->HeadWears.Ptr(), myCostume.hatId);
        Wear(figure.glasses.Ptr(), catalogue->Glasses.Ptr(), myCostume.eyewearId);
        Wear(figure.moustache.Ptr(), catalogue->Moustaches.Ptr(), myCostume.facialHair);
    }
    WearClothes(figure);
}

void AvatarIk::WearClothes(Figure& figure) const
{
    const ZorpTemplate* catalogue = zorpTemplate.Ptr();
    // Id 0 is the fallback even for an empty list, so emptiness is tested before the unchecked
    // indexing below.
    if (!catalogue || catalogue->skins.empty() || catalogue->clothes.empty())
        return;
    const auto texture = [](const std::vector<TexturePtr>& list, int i) -> const Texture& {
        return *list[static_cast<size_t>(i)];
    };
    figure.Wear(texture(catalogue->skins, myCostume.skinId), texture(catalogue->clothes, myCostume.shirtId),
                texture(catalogue->clothes, myCostume.pantId), texture(catalogue->clothes, myCostume.shoesId));
}

void AvatarIk::Wear(Object* mount, const Object* catalogue, int item)
{
    if (!mount || !catalogue)
        return;
    // Clearing comes first, so an item with no original leaves the mount bare, and dressing again
    // does not stack items.
    for (const Ref<Object>& worn : mount->ChildRefs())
        Destroy(worn);
    const Ref<Object> original = catalogue->Child(item);
    if (!original)
        return;
    Object& copy = Clone(*original, *mount);
    copy.SetLocalPose(original->LocalPosition(), original->LocalRotation());
    copy.SetActive(true);
}

TexturePtr AvatarIk::GetSkinTexture() const
{
    if (!zorpTemplate || myCostume.skinId >= std::ssize(zorpTemplate->skins))
        return nullptr;
    return zorpTemplate->skins[static_cast<size_t>(myCostume.skinId)];
}

void AvatarIk::SetMyQuote(int w1, int w2, int w3, float pitch)
{
    myQuote = {w1, w2, w3};
    if (aud)
        aud->pitch = pitch;
}

// An unknown word makes no sound, yet the mouth still moves and the turn passes on. currentWord
// runs 0, 1, 2 and returns to 0; while the timer is pending, further requests return at once.
void AvatarIk::PlayQuote()
{
    if (IsPending(&AvatarIk::PlayQuote))
        return;
    if (const QuoteWord* word = WordOf(myQuote[static_cast<size_t>(currentWord)]); word && aud)
        aud->PlayOneShot(word->clip);
    PlayMouth();
    ++currentWord;
    if (currentWord <= 2) {
        const QuoteWord* next = WordOf(myQuote[static_cast<size_t>(currentWord)]);
        After(next ? next->clip.Length() : 0.0f, &AvatarIk::PlayQuote);
    } else {
        currentWord = 0;
    }
}

void AvatarIk::PlayMouth()
{
    if (const Ref<Animator>& face = faceAnim ? faceAnim : anim)
        face->SetTrigger("Speak");
}

void AvatarIk::BecomePoPo(bool become)
{
    const auto showOwn = [&](const Ref<Object>& mount) {
        if (mount && mount->ChildCount() > 0)
            mount->Child(0)->SetActive(!become);
    };
    // Only the first child is switched, which is where Wear puts the item. It is hidden rather
    // than destroyed, so a call with false brings it back.
    for (const Ref<Object>& mount : {headwear, eyewear, rHead, rEyeWear})
        showOwn(mount);
    for (const Ref<Object>& gear : {popoStuff, rPopoStuff})
        if (gear)
            gear->SetActive(become);
}

void AvatarIk::PlayAudio(const SoundClip& clip)
{
    if (aud)
        aud->PlayOneShot(clip);
}

void AvatarIk::Nani()
{
    ShowRedEyes(true);
    // Restarts the countdown, so a second power-up during the first lasts its full time instead of
    // being ended by the old timer.
    Cancel(&AvatarIk::NoNani);
    After(kNaniTime, &AvatarIk::NoNani);
    After(kNaniMouth[0], &AvatarIk::PlayMouth);
    After(kNaniMouth[1], &AvatarIk::PlayMouth);
    EnableOutline(kNaniColor);
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        PlayAudio(audio->nani);
    if (MPFxManager* fx = MPFxManager::Instance.Ptr())
        fx->MakeSkyRed();
}

void AvatarIk::NoNani()
{
    if (MPFxManager* fx = MPFxManager::Instance.Ptr())
        fx->MakeSkyBlue();
    ShowRedEyes(false);
    DisableOutline();
    // When the effect is ended before its time, the pending timer has to go, or it would cut short
    // a later one.
    Cancel(&AvatarIk::NoNani);
}

void AvatarIk::ShowRedEyes(bool show)
{
    if (!smr)
        return;
    if (show && !naniEyes)
        naniEyes = MakeMaterial({.color = kNaniColor, .emission = kNaniColor});
    for (std::size_t i = 0; i < smr->eyes.size(); ++i) {
        MeshRenderer* eye = smr->eyes[i].Ptr();
        if (!eye)
            continue;
        // In a repeated power-up the eyes are red already, and saving then would lose their
        // original material. Hiding puts back what was saved here, so it relies on an earlier
        // show.
        if (show && eye->material != naniEyes)
            ownEyes[i] = eye->material;
        eye->material = show ? naniEyes : ownEyes[i];
    }
}

void AvatarIk::EnableOutline(Color colour)
{
    SetShader(Shader::Outlined, colour);
}

void AvatarIk::DisableOutline()
{
    SetShader(Shader::Diffuse, kBlack);
}

void AvatarIk::SetShader(Shader shader, Color outline)
{
    if (!smr || !smr->body || !smr->body->material)
        return;
    // The body's own copy, so that no other figure that shares the material changes with it.
    auto own = std::make_shared<Material>(*smr->body->material);
    own->shader = shader;
    own->outlineColor = outline;
    smr->body->material = own;
}

// Each shot restarts the timer, so IsShooting holds through a burst and UnShoot comes
// kShootingTime after the last shot. OnIkPass reads the flag to bring the left hand to the gun.
void AvatarIk::SetShootingTrue()
{
    IsShooting = true;
    Cancel(&AvatarIk::UnShoot);
    After(kShootingTime, &AvatarIk::UnShoot);
}

void DanceCam::OnLateFrame()
{
    const Ref<Object> dancer = Owner().Parent();
    if (!dancer)
        return;
    // offset.y lifts the point that the camera looks at, and offset.z moves the camera back from
    // it. For a dancer at the origin with up (0, 1, 0) and forward (0, 0, 1), an offset of y 2 and
    // z 3 puts `above` at (0, 2, 0) and `wanted` at (0, 2, -3).
    const Vec3 above = dancer->Position() + dancer->Up() * offset.y;
    const Vec3 wanted = above - dancer->Forward() * offset.z;
    // Walls hold the camera in; the dancer, other players and triggers do not.
    const std::optional<RayHit> wall = CastLine(above, wanted, mask::kCameraBlockers, Triggers::Ignore);
    Owner().SetPosition(wall ? wall->point : wanted);
    Owner().LookAt(above);
}

} // namespace vex
