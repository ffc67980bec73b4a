/*
 * Follows the ad network each late frame: it shows the banners, moves the running advert on, and
 * opens or closes the panel to match. While an advert is up the game's time stands still, and
 * `resumedTimeScale` holds the speed that Close restores. Skip closes only the network's advert
 * and leaves the panel to the next OnLateFrame.
 */
#include "game/core/ads/ad_screen.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "game/core/ads/ad_manager.h"

namespace vex {

void AdScreen::OnLateFrame()
{
    AdNetwork& network = AdManager::Instance->network;
    topBanner->SetActive(network.Banner() == BannerPosition::Top);
    bottomBanner->SetActive(network.Banner() == BannerPosition::Bottom);

    // Real time, because the game's own is stopped. Advancing before OnScreen is read closes the
    // panel in the frame in which the advert ends.
    network.Advance(RealFrameTime());
    const bool isShowing = network.OnScreen().has_value();
    if (isShowing != panel->IsActiveSelf())
        isShowing ? Open() : Close();
    if (isShowing)
        Refresh(network);
}

void AdScreen::Skip()
{
    AdManager::Instance->network.Close();
}

void AdScreen::ClickAround(Vec2 screenPoint)
{
    AdNetwork& network = AdManager::Instance->network;
    if (!network.OnScreen() || network.OnScreen()->kind != AdKind::Interstitial)
        return;
    network.Close();
    // Closed at once, or ClickAt would find the panel still lying over what was clicked.
    Close();
    ClickAt(screenPoint);
}

void AdSurround::OnClick()
{
    if (screen)
        screen->ClickAround(pressedAt);
}

void AdScreen::Open()
{
    for (size_t index = 0; index < adverts.size(); ++index)
        adverts[index]->SetActive(index == shownCount % adverts.size());
    ++shownCount;
    panel->SetActive(true);
    resumedTimeScale = TimeScale();
}

void AdScreen::Close()
{
    panel->SetActive(false);
    SetTimeScale(resumedTimeScale);
}

void AdScreen::Refresh(const AdNetwork& network)
{
    // A gift that is granted while its advert still runs may set a new speed, to which the game then returns.
    if (TimeScale() > 0.0f)
        resumedTimeScale = TimeScale();
    SetTimeScale(0.0f);

    const AdNetwork::Showing& advert = *network.OnScreen();
    // Fills from 0 to 1 as the seconds run out. The countdown rounds up, so 4.2 reads 5 and 0
    // appears only at the very end.
    progress->fill = 1.0f - advert.secondsLeft / AdNetwork::kAdvertLength;
    countdown->text = fmt::format("{} in {}", advert.kind == AdKind::RewardedVideo ? "Your reward" : "Back to the game",
                                  std::ceil(advert.secondsLeft));
}

} // namespace vex
