/*
 * Runs the phone's app screens, its message list and its pointer. Opening or closing an app goes
 * through OpenApp, while rewards are requested from the advert manager. Quest events switch
 * between an offer with badges and the empty-inbox notice.
 */
#include "game/player/phone/izorp.h"

#include "engine/base/log.h"
#include "engine/ui/widget.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/sharing/share_image.h"
#include "game/player/capture/mouse_capture.h"

namespace vex {

void IZorp::OnCreate()
{
    instance = this;
    // The hub has to exist by now, which is why kOrder puts the phone after it.
    gm = GameManager::Instance;
}

void IZorp::OnStart()
{
    shareImg = Get<ShareImage>();
}

void IZorp::PlayButtonSound()
{
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->DigiButton);
}

void IZorp::OpenApp(Object& app, bool open)
{
    app.SetActive(open);
    PlayButtonSound();
}

void IZorp::Click_GetFreeCoins()
{
    PlayButtonSound();
    AdManager::Instance->ShowRewardedVideo(Gift::Money);
}

void IZorp::UnlockQuest()
{
    LogInfo("Unlock quest");
    AdManager::Instance->ShowRewardedVideo(Gift::Quest);
}

void IZorp::showMouseCusor()
{
    // The pointer stops at the border: with an area from 100 to 500 across, a mouse at 620 shows
    // it at 500.
    picture->SetScreenPosition(glm::clamp(MouseCapture::GetMousePosition(), restrictedArea.min, restrictedArea.max));
}

void IZorp::OnQuestAvailable(int questBossId)
{
    // Giver 0 or 1 replaces the other's offer. Another id leaves both offers as they were, yet
    // still raises the badges and plays the sound.
    if (questBossId == 0 || questBossId == 1) {
        msgDM->SetActive(questBossId == 0);
        msgLZ->SetActive(questBossId == 1);
    }
    ShowBadges(true);
    no_msgs->SetActive(false);
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->msg);
}

void IZorp::OnQuestCancel()
{
    WithdrawOffers();
    ShowBadges(false);
}

void IZorp::OnQuestComplete(int /*questBossId*/)
{
    WithdrawOffers();
}

void IZorp::WithdrawOffers()
{
    msgDM->SetActive(false);
    msgLZ->SetActive(false);
    no_msgs->SetActive(true);
}

void IZorp::ShowBadges(bool show)
{
    msgNotif1->SetActive(show);
    msgNotif2->SetActive(show);
}

} // namespace vex
