#pragma once

#include "engine/scene/object.h"
#include "game/core/ads/gifts.h"
#include "services/ads/ad_network.h"

namespace vex {

class CarStudio;

/// The user's answer to the consent question, as it is stored.
enum class AdConsent { Refused, Given, NeverAsked };

/// The game's side of the ad network: consent, banners, interstitials, and rewarded videos with their gifts.
class AdManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<AdManager> Instance;

    // Interstitial placements.
    static constexpr std::string_view PAUSE = "INT_Pause_Menu";
    static constexpr std::string_view MenuStart = "INT_Main_Menu";
    static constexpr std::string_view Restart = "INT_After_Dying";

    AdNetwork network;
    Ref<CarStudio> carStudio; ///< Completes the purchases that the studio's videos pay for.

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Stores the user's answer and starts the network.
    void Initiallize(bool userConsent);

    /// The gift is granted in the frame after the video has been watched to its end. A later request replaces it.
    void ShowRewardedVideo(Gift gift);
    /// Grants the gift last asked for, once. It is dropped if its receiver has gone.
    void GiveReward();

    void ShowInterstitial(std::string_view placement);
    void CacheInterstitial();

    void ShowBannerTop();
    void ShowBannerBottom();
    void HideBannerTop() { network.HideBanner(); }
    void HideBannerBottom() { network.HideBanner(); }

private:
    /// Whether an advert of that kind can be shown now. If not, one is sent for.
    bool IsReady(AdKind kind);

    Gift requestedGift = Gift::None;
    bool giveReward = false;           ///< All that the network's callbacks may touch: the next frame does the rest.
    bool isBadBehaviourDevice = false; ///< It cannot play videos, and is shown interstitials in their place.
    bool fromBadBehavDevice = false;   ///< The interstitial being shown stands in for a video.
};

} // namespace vex
