// The respawn menu, health, crosshairs, the weapon bar and the marks of hits.

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/buttons.h"
#include "engine/ui/label.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/weapons/mp_weapon.h"

#include <fmt/format.h>

#include <algorithm>

namespace vex {
namespace {

constexpr int kRespawnFrom = 8;
// With the start at 8, the button stays locked for three ticks and then works for five.
constexpr int kRespawnOpens = 5; ///< The button works from here down.
constexpr float kTick = 1.0f;
constexpr Color kLockedTint{0.65f, 0.65f, 0.65f, 0.784f};
constexpr Color kOpenTint{0.28f, 1, 0.176f, 0.784f};
// The button has to be the menu's first child and its count the button's second. A missing child
// is passed over silently.
constexpr int kRespawnButton = 0;
constexpr int kRespawnCount = 1;

constexpr Color kHealthy{0, 1, 0, 1};
constexpr Color kHurt{1, 0.922f, 0.016f, 1};
constexpr Color kDying{1, 0, 0, 1};
// Both limits are exclusive: a health of exactly 60 shows kHurt, and exactly 35 shows kDying.
constexpr float kHealthyAbove = 60.0f;
constexpr float kHurtAbove = 35.0f;

constexpr float kBarGap = 22.5f;
constexpr float kBarSpread = 45.0f;
constexpr float kBarEasing = 8.0f;
constexpr float kDownBarEasing = 9.0f;
constexpr float kRedDotKick = 1.6f;
constexpr float kBlinkTime = 0.09f;

constexpr Color kPowerLit{1, 0.922f, 0.016f, 1};
// Channel values above 1 show at full intensity.
constexpr Color kPostureOn{0, 255, 0, 207};
constexpr Color kPostureOff{255, 255, 255, 207};
constexpr float kPostureGrowth = 1.1f;
// These indices must match the ones in chat_and_layout.cpp, where sitScale and proneScale are read
// from the same controls.
constexpr std::size_t kCrouchControl = 3;
constexpr std::size_t kProneControl = 4;

const Color kWhiteTint{1, 1, 1, 1};

Ref<Object> RespawnButton(const Ref<Object>& menu)
{
    return menu ? menu->Child(kRespawnButton) : Ref<Object>{};
}

void SetRespawnButton(const Ref<Object>& menu, bool open)
{
    const Ref<Object> button = RespawnButton(menu);
    if (!button)
        return;
    if (const Ref<Button> press = button->Get<Button>())
        press->SetEnabled(open);
    if (const Ref<Image> face = button->Get<Image>())
        face->color = open ? kOpenTint : kLockedTint;
}

void SetRespawnCount(const Ref<Object>& menu, const std::string& text)
{
    if (const Ref<Object> button = RespawnButton(menu))
        if (const Ref<Object> count = button->Child(kRespawnCount))
            if (const Ref<Label> label = count->Get<Label>())
                label->text = text;
}

void EaseBar(Image& bar, Vec2 wanted, float rate)
{
    Widget& box = bar;
    // At rate 8 a frame of 0.02 s covers 0.16 of the remaining way. The cap at 1 keeps a long
    // frame from carrying the bar past its target.
    box.SetAnchoredPosition(glm::mix(box.AnchoredPosition(), wanted, std::min(1.0f, FrameTime() * rate)));
}

} // namespace

void MPUIManager::ShowDeadUI(const std::string& killer, int weaponId)
{
    if (killerText)
        killerText->text = Literal(killer);
    // An id outside the logo list leaves the previous picture in place.
    if (killerGun && weaponId >= 0 && weaponId < static_cast<int>(gunLogos.size()))
        killerGun->sprite = gunLogos[static_cast<std::size_t>(weaponId)];
    if (anim)
        anim->SetTrigger("Dead");
}

void MPUIManager::ShowRespawnMenu()
{
    // Closing the editor would open the menu again and start a second countdown.
    if (settingIsOpen) {
        settingIsOpen = false;
        EnableControlCustomisation(false);
    }
    respawnTimer = kRespawnFrom;
    ShowFpsUI(false);
    // Closing the editor above may already have come back into this method and started a
    // countdown. Cancelling it leaves a single tick pending, so respawnTimer drops by one a second
    // and not by two.
    Cancel(&MPUIManager::RespawnCountdown);
    After(kTick, &MPUIManager::RespawnCountdown);
    if (respawnMenu)
        respawnMenu->SetActive(true);
    SetRespawnButton(respawnMenu, false);
    if (respawnText)
        respawnText->text = fmt::format("Respawn in {}", kRespawnFrom - kRespawnOpens);
    SetRespawnCount(respawnMenu, "");
}

// Runs once per tick and books the next one itself. From 8, the first two ticks show "Respawn in
// 2" and "Respawn in 1". At 5 the button opens and counts down to 1, and at 0 the player respawns
// without pressing it.
void MPUIManager::RespawnCountdown()
{
    --respawnTimer;
    if (respawnTimer > kRespawnOpens) {
        if (respawnText)
            respawnText->text = fmt::format("Respawn in {}", respawnTimer - kRespawnOpens);
    } else if (respawnTimer >= 1) {
        if (respawnText)
            respawnText->text = "Respawn";
        SetRespawnCount(respawnMenu, std::to_string(respawnTimer));
        SetRespawnButton(respawnMenu, true);
    } else {
        RespawnNow();
        // Leaves before the next tick is booked, which ends the countdown even when RespawnNow
        // does nothing because the game has ended.
        return;
    }
    After(kTick, &MPUIManager::RespawnCountdown);
}

void MPUIManager::RespawnNow()
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub || hub->gameEnded)
        return;
    // Needed when the call comes with a tick still pending: the countdown would otherwise run on
    // to 0 and respawn the player a second time.
    Cancel(&MPUIManager::RespawnCountdown);
    if (respawnMenu)
        respawnMenu->SetActive(false);
    ShowFpsUI(true);
    if (hub->playerAvatar)
        hub->playerAvatar->Respawn();
}

void MPUIManager::UpdateHealthBar(float h, int dmg)
{
    if (healthBarImg) {
        healthBarImg->fill = h / 100.0f;
        healthBarImg->color = h > kHealthyAbove ? kHealthy : h > kHurtAbove ? kHurt : kDying;
    }
    // A change without damage, such as a refill, redraws the bar but does not play the hurt
    // animation.
    if (dmg > 0 && anim)
        anim->SetTrigger("Hurt");
}

void MPUIManager::UpdateSpreadCrosshair(float spread)
{
    // A spread of 0 puts the bars 22.5 from the centre, and a spread of 1 puts them at 67.5.
    const float d = kBarGap + kBarSpread * spread;
    // The order is up, down, right, left, and crosshairBars has to be filled in the same order.
    const std::array<Vec2, 4> wanted{Vec2{0, d}, Vec2{0, -d}, Vec2{d, 0}, Vec2{-d, 0}};
    for (std::size_t bar = 0; bar < crosshairBars.size(); ++bar)
        if (crosshairBars[bar])
            EaseBar(*crosshairBars[bar], wanted[bar], bar == 1 ? kDownBarEasing : kBarEasing);
}

void MPUIManager::BlinkCrossHair(Color c)
{
    if (anim)
        anim->SetTrigger("CrossHit");
    for (const Ref<Image>& image : crosshairs)
        if (image)
            image->color = c;
    for (const Ref<Image>& bar : crosshairBars)
        if (bar)
            bar->color = c;
    if (redDOtCross) {
        redDOtCross->color = c;
        // The enlarged scale is given only when the dot first appears. A hit while it is still
        // showing changes its colour but leaves its scale alone.
        if (!redDOtCross->Owner().IsActiveSelf()) {
            redDOtCross->Owner().SetActive(true);
            redDOtCross->Owner().SetLocalScale(Vec3{kRedDotKick});
        }
    }
    // Restarts the wait, so in a burst the colour lasts until 0.09 s after the last hit, not the
    // first.
    Cancel(&MPUIManager::ResetCrosshairColor);
    After(kBlinkTime, &MPUIManager::ResetCrosshairColor);
}

void MPUIManager::ResetCrosshairColor()
{
    // Goes back to plain white, not to the colour from before the blink, so any other tint on
    // these images is lost.
    for (const Ref<Image>& image : crosshairs)
        if (image)
            image->color = kWhiteTint;
    for (const Ref<Image>& bar : crosshairBars)
        if (bar)
            bar->color = kWhiteTint;
    if (redDOtCross)
        redDOtCross->Owner().SetActive(false);
}

void MPUIManager::ColorCH(Color c)
{
    if (ch_rocket)
        ch_rocket->color = c;
}

// The grenade slot shows a single count where the guns show magazine and reserve. The last id has
// a logo but no counter.
void MPUIManager::InitMyInventory(int pGunId, int mag1, int ammo1, int sGunId, int mag2, int ammo2, int gGunId,
                                  int nadeAmmo, int mGunId)
{
    ShowLoadoutLogos(pGunId, sGunId, gGunId, mGunId);
    if (pGunAmmo)
        pGunAmmo->text = fmt::format("{}/{}", mag1, ammo1);
    if (sGunAmmo)
        sGunAmmo->text = fmt::format("{}/{}", mag2, ammo2);
    if (gGunAmmo)
        gGunAmmo->text = std::to_string(nadeAmmo);
}

void MPUIManager::ShowLoadoutLogos(int pGunId, int sGunId, int gGunId, int mGunId)
{
    const auto logo = [&](const Ref<Image>& image, int id) {
        // An id out of range leaves both picture and tint as they were, so a slot can keep its
        // earlier logo.
        if (image && id >= 0 && id < static_cast<int>(gunLogos.size())) {
            image->sprite = gunLogos[static_cast<std::size_t>(id)];
            image->color = kWhiteTint;
        }
    };
    logo(pGun, pGunId);
    logo(sGun, sGunId);
    logo(gGun, gGunId);
    logo(mGun, mGunId);
}

void MPUIManager::UpdateBulletCounterText(int weaponId, const std::string& s)
{
    // Indexed by weapon slot; slot 0 has no counter. The table has four entries, so it must grow
    // if kWeaponSlots goes above 4.
    const Ref<Label> texts[] = {{}, pGunAmmo, sGunAmmo, gGunAmmo};
    if (weaponId >= 1 && weaponId < kWeaponSlots && texts[weaponId])
        texts[weaponId]->text = s;
}

void MPUIManager::SelectWeapon(int weaponId)
{
    if (!InventoryBar || weaponId < 0 || weaponId >= kWeaponSlots)
        return;
    const auto frame = [&](int slot) {
        const Ref<Object> child = InventoryBar->Child(slot);
        return child ? child->Child(0) : Ref<Object>{};
    };
    // The old frame goes dark before the new one lights up. Choosing the slot already selected
    // therefore leaves its frame lit; in the other order it would end up dark.
    if (const Ref<Object> old = frame(selectedWeapon))
        old->SetActive(false);
    selectedWeapon = weaponId;
    currWeapon = weaponId;
    // The avatar takes up the loadout's gun of that slot.
    if (const MPGameManager* hub = MPGameManager::Instance.Ptr(); hub && hub->playerAvatar)
        hub->playerAvatar->SwitchWeapon(weaponId);
    if (const Ref<Object> now = frame(selectedWeapon))
        now->SetActive(true);
}

void MPUIManager::UpdatePowerBar(float t)
{
    if (slowMoSlider)
        slowMoSlider->fill = t / 100.0f;
}

void MPUIManager::ShowPowerUpIcon(bool show)
{
    if (powerUpIcon)
        powerUpIcon->SetActive(show);
}

void MPUIManager::HighlightPowBtn(Image& btn, bool hl)
{
    btn.color = hl ? kPowerLit : kWhiteTint;
    if (slowMoTxt)
        slowMoTxt->SetActive(hl);
}

// Sizes are worked out from the stored base scales and not from the present ones, so repeated
// calls do not add up: a base of 1 gives 1.1 when on and 1 again when off.
void MPUIManager::UpdateSitProneButtons(bool sit, bool prone)
{
    const auto show = [](const Ref<Widget>& control, bool on, float scale) {
        if (!control)
            return;
        if (const Ref<Image> face = control->Owner().Get<Image>())
            face->color = on ? kPostureOn : kPostureOff;
        control->Owner().SetLocalScale(Vec3{on ? scale * kPostureGrowth : scale});
    };
    if (movableControls.size() > kProneControl) {
        show(movableControls[kCrouchControl], sit, sitScale);
        show(movableControls[kProneControl], prone, proneScale);
    }
}

// A marker counts as free while its object is inactive. The caller has to activate the one it
// gets, or the next call returns it again; with all of them showing the result is empty.
Ref<UI_EnemyDirection> MPUIManager::GetEnemyDirectionMarker() const
{
    for (const Ref<UI_EnemyDirection>& marker : enemyDirMarkers)
        if (marker && !marker->Owner().IsActiveSelf())
            return marker;
    return {};
}

void UI_DamageIndicator::ShowDealtDamageInUI(int amount, Vec3 hitPos)
{
    if (damageText.empty())
        return;
    // The numbers are used in turn, and this keeps the index within the list even if the list has
    // become shorter since the last hit.
    i %= static_cast<int>(damageText.size());
    const Ref<Animator> number = damageText[static_cast<std::size_t>(i)];
    // If the next number is still playing, the new hit is not shown and the index stays put, so a
    // number on screen is never cut short.
    if (!number || (number->Owner().IsActiveSelf() && number->NormalizedTime() < 1.0f))
        return;
    const Camera* camera = Camera::Main();
    Object& shown = number->Owner();
    shown.SetActive(true);
    // Without a main camera the number still plays, but at the place where it was last put.
    if (camera)
        if (const Ref<Widget> box = shown.Get<Widget>())
            box->SetScreenPosition(Vec2(camera->WorldToScreen(hitPos)));
    if (const Ref<Object> holder = shown.Child(0))
        if (const Ref<Object> text = holder->Child(0))
            if (const Ref<Label> label = text->Get<Label>())
                label->text = fmt::format("-{}", amount);
    number->Play("Damage");
    // Moves on only after a number has been shown; with three of them, 2 is followed by 0.
    i = (i + 1) % static_cast<int>(damageText.size());
}

void UI_EnemyDirection::OnEnable()
{
    // Clears a wait left from an earlier showing, which could otherwise hide the marker before its
    // full time is up.
    Cancel(&UI_EnemyDirection::Disable);
    After(kShowTime, &UI_EnemyDirection::Disable);
}

void UI_EnemyDirection::CalculateAngle()
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub || !hub->playerAvatar)
        return;
    const Object& avatar = hub->playerAvatar->Owner();
    const Vec3 toTarget = target - avatar.Position();
    const Vec3 forward = avatar.Forward();
    float angle = 0.0f;
    // A target at the avatar's own position has no direction, so the marker then stays at angle 0.
    if (glm::length(toTarget) * glm::length(forward) >= 1e-15f) {
        const float from = std::atan2(toTarget.x, toTarget.z);
        const float to = std::atan2(forward.x, forward.z);
        // Only the headings count, not the height. Facing +z with the target toward +x gives 0 -
        // 90 = -90 degrees. The remainder takes the shorter way round: headings of 170 and -170
        // differ by 340, which becomes -20.
        angle = glm::degrees(std::remainder(to - from, glm::two_pi<float>()));
    }
    Owner().SetLocalRotation(Euler(0, 0, angle));
}

void UI_EnemyDirection::Disable()
{
    Owner().SetActive(false);
}

} // namespace vex
