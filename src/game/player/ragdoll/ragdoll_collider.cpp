/*
 * Turns knocks on a ragdoll bone into sound, dust and, where there is a canvas, money.
 * calculateHit is the gate: it is shut when the bone is enabled and after each paid knock, and a
 * timer opens it again. Hiding the bone clears the numbers left on the canvas.
 */
#include "game/player/ragdoll/ragdoll_collider.h"

#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/state/progress_manager.h"

namespace vex {
namespace {

constexpr float kFirstHitDelay = 0.5f;
constexpr float kHitInterval = 0.2f;
constexpr int kHardestUnnoticedKnock = 2;
constexpr int kHardestSmallKnock = 10;
constexpr int kStrengthPerDollar = 7;
constexpr int kHighestPay = 100;
constexpr float kSlowMotionScale = 0.25f;
constexpr float kSlowMotionTime = 0.25f;

} // namespace

void RagdollCollider::OnEnable()
{
    calculateHit = false;
    // Contacts in the first half second, as the ragdoll appears, count for nothing.
    After(kFirstHitDelay, &RagdollCollider::EnableHit);
}

void RagdollCollider::OnDisable()
{
    if (!ragdollCanvas)
        return;
    for (Object* number : ragdollCanvas->Children())
        Destroy(number);
}

void RagdollCollider::OnContactEnter(const Contact& contact)
{
    // The fraction is dropped before the test, so an impulse of 2.9 goes unnoticed and 3.0 counts.
    const int strength = static_cast<int>(Length(contact.impulse));
    if (strength <= kHardestUnnoticedKnock || !calculateHit)
        return;
    if (ragdollCanvas)
        PayForKnock(strength, contact.point);
    FxManager::Instance->PlayGloabalPs(*FxManager::Instance->dustPs, contact.point);
    aud->PlayOneShot(AudioManager::Instance->GetRandomThud());
    After(kHitInterval, &RagdollCollider::EnableHit);
}

void RagdollCollider::PayForKnock(int strength, Vec3 point)
{
    // A strength of 70 pays 10 dollars and 700 or more pays the full 100. Knocks of 3 to 10 pay a
    // small random sum instead, as dividing by 7 would give 0 or 1.
    const int pay =
        std::min(strength > kHardestSmallKnock ? strength / kStrengthPerDollar : Random().Int(1, 4), kHighestPay);
    // Shut until the timer set in OnContactEnter, so one tumble with many contacts is not paid for
    // each of them.
    calculateHit = false;
    // Without a main camera there is no place for the number, but the money is still paid.
    if (const Camera* camera = Camera::Main()) {
        Object& number = Clone(*ragdollText, ragdollCanvas);
        number.Get<Widget>()->SetScreenPosition(camera->WorldToScreen(point));
        number.Child(0)->Child(0)->Get<Label>()->text = std::to_string(pay);
    }
    if (Bank::Instance)
        Bank::Instance->CollectMoney(pay);
    if (ProgressManager::Instance->SMKs)
        FxManager::Instance->SloMoShort(kSlowMotionScale, kSlowMotionTime);
}

} // namespace vex
