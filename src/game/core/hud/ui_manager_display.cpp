/*
 * Puts game state on the HUD: messages, bars, money, stars and crosshairs. Callers push new values
 * in, and the methods write them to labels and images or fire triggers on the one shared animator.
 * Effects that must wear off, such as the earned money and the crosshair colour, schedule their
 * own reset with After.
 */
#include "game/core/hud/ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/saves/bank.h"

namespace vex {
namespace {

constexpr float kFullBar = 100.0f;
constexpr float kRewardTextTime = 1.0f;
constexpr float kCrosshairBlinkTime = 0.1f;
constexpr float kChosenStanceScale = 1.1f;
constexpr Color kHighlight = Color::Hex(0xFFEB04);

bool Mentions(std::string_view text, std::string_view word)
{
    return text.find(word) != text.npos;
}

} // namespace

void UIManager::ShowMessage(const std::string& msg)
{
    // This must run first, because it hides the thumbs that a success or failure turns on below.
    ShowNotice(msg);
    // The wording decides the outcome, with case counted: "Completed" is a success, "Failed" a
    // failure, and text with neither stays a plain notice. Changing or translating a message can
    // therefore change what it does. Text with both counts as a success.
    const bool isSuccess = Mentions(msg, "Comp");
    if (!isSuccess && !Mentions(msg, "Fail"))
        return;
    ShowMissionStatus(false);
    Flash();
    for (const Ref<Widget>& thumb : thumbs) {
        thumb->Owner().SetActive(true);
        // One picture serves for both outcomes: a negative scale turns it upside down for a
        // failure.
        thumb->Owner().SetLocalScale(isSuccess ? kOne : -kOne);
    }
    if (isSuccess) {
        AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->missionComplete);
        ShowNotification(true);
    }
}

void UIManager::ShowNotice(const std::string& msg)
{
    taskCompleteTxt->text = msg;
    anim->SetTrigger("ShowMsg");
    for (const Ref<Widget>& thumb : thumbs)
        thumb->Owner().SetActive(false);
}

void UIManager::ShowOtherMessage(const std::string& s)
{
    // Keeping all three values at 0.5 or above rules out colours too dark or too grey to stand
    // out.
    const float hue = Random().Range(0.5f, 1.0f);
    const float saturation = Random().Range(0.5f, 1.0f);
    actionText->color = Color::Hsv(hue, saturation, Random().Range(0.5f, 1.0f));
    actionText->text = s;
    anim->SetTrigger("AT");
}

void UIManager::ShowActionMessage(bool headShot)
{
    ShowOtherMessage(headShot ? "HeadShot" : Random().Pick(actionMsgs));
}

void UIManager::ShowNotification(bool show)
{
    // Hiding jumps to 99% of the timer's animation, so that it runs out by its own ending.
    constexpr float kAlmostOver = 0.99f;
    if (show)
        anim->SetTrigger("Notif");
    else
        anim->Play("NTimer", kAlmostOver);
}

void UIManager::ShowMissionStatus(bool show)
{
    anim->SetBool("MS", show);
}

void UIManager::UpdateMissionDescription(const std::string& title)
{
    missionText->text = title;
}

void UIManager::UpdateMissionCounter(const std::string& s)
{
    timerTxt->text = s;
}

void UIManager::Flash()
{
    anim->SetTrigger("Flash");
}

void UIManager::UpdateHealthBar(int h, int dmg)
{
    // Health is out of 100 and the fill out of 1, so 75 gives 0.75.
    healthBarImg->fill = static_cast<float>(h) / kFullBar;
    // Healing or a plain refresh passes no damage and leaves the hurt effect alone.
    if (dmg > 0)
        anim->SetTrigger("Hurt");
}

void UIManager::UpdateWantedText(int wantedLvl, float escapeTimer)
{
    starFill->fill = escapeTimer;
    // The comparison picks the sprite: at level 2, stars 0 and 1 get starSprites[1] and the rest
    // starSprites[0].
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->sprite = starSprites[i < wantedLvl];
}

void UIManager::UpdatePowerBar(float t)
{
    slowMoSlider->fill = t / kFullBar;
}

void UIManager::HighlightPowBtn(Ref<Image> btn, bool hl)
{
    btn->color = hl ? kHighlight : kWhite;
    slowMoTxt->SetActive(hl);
}

void UIManager::UpdateBulletCounterText(const std::string& s)
{
    bulletCountText->text = s;
}

void UIManager::UpdateMoneyText(int amount, bool showCLT)
{
    // The total is read from the bank, so the balance must be updated before this is called;
    // amount serves only the earned text.
    moneyText->text = fmt::format("{}$", Bank::Instance->MyMoney);
    if (showCLT)
        ShowEarnedText(amount);
}

void UIManager::ShowEarnedText(int moneyEarned)
{
    // A gain of 25 reads "+ 25", while a loss of 25 needs no prefix, since the number brings its
    // own minus.
    moneyAddedText->text = fmt::format("{}{}", moneyEarned > 0 ? "+ " : "", moneyEarned);
    After(kRewardTextTime, &UIManager::ResetRewardText);
}

void UIManager::ResetRewardText()
{
    moneyAddedText->text.clear();
}

void UIManager::BlinkCrossHair(Color c)
{
    anim->SetTrigger("CrossHit");
    for (const Ref<Image>& crosshair : crosshairs)
        crosshair->color = c;
    After(kCrosshairBlinkTime, &UIManager::ResetCrosshairColor);
}

void UIManager::ResetCrosshairColor()
{
    for (const Ref<Image>& crosshair : crosshairs)
        crosshair->color = kWhite;
}

void UIManager::ColorCH(Color c)
{
    ch_rocket->Get<Image>()->color = c;
}

void UIManager::UpdateSitProneButtons(bool sit, bool prone)
{
    // The scale is set outright rather than multiplied, so repeated calls do not make the button
    // grow.
    crouchBtn->SetLocalScale(sit ? kOne * kChosenStanceScale : kOne);
    proneBtn->SetLocalScale(prone ? kOne * kChosenStanceScale : kOne);
}

void UIManager::ShowGunPrice(int price)
{
    gunPriceText->text = fmt::format("{}$", price);
}

void UIManager::ShowWeaponBuyButton(bool show, bool tmpUnlock)
{
    weaponBuyButton->SetActive(show);
    // The first child is hidden while the gun is temporarily unlocked.
    weaponBuyButton->Child(0)->SetActive(!tmpUnlock);
}

} // namespace vex
