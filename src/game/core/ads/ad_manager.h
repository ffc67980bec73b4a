#pragma once

#include "engine/scene/object.h"
#include "game/core/ads/gifts.h"
#include "services/ads/ad_network.h"

#include <functional>
#include <map>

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
    static constexpr std::string_view MpMenu = "mp_menu"; ///< On coming back from a match.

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
    /// Enters the screen that grants a gift of its own (the car studio's repairs and looks, the multiplayer menu's
    /// items, the quest giver's offer) as it starts, in place of any before it.
    void SetReceiver(Gift gift, Component& receiver, std::function<void()> grant);

    void ShowInterstitial(std::string_view placement);
    void CacheInterstitial();

    void ShowBannerTop();
    void ShowBannerBottom();
    void HideBannerTop() { network.HideBanner(); }
    void HideBannerBottom() { network.HideBanner(); }

private:
    struct Receiver {
        Ref<Component> owner;
        std::function<void()> grant;
    };

    /// Whether an advert of that kind can be shown now. If not, one is sent for.
    bool IsReady(AdKind kind);
    /// Clears every gift flag, and then sets that of `gift`, if any.
    void SetGiftFlag(Gift gift);

    std::map<Gift, Receiver> receivers;

    /// The gift flag of each gift, in the order in which they are looked at when a video has been watched.
    static const std::array<std::pair<Gift, bool AdManager::*>, 11> kGiftFlags;

    // What the video being shown pays for: the gift asked for last. At most one is set.
    bool giveMoney = false, giveCar = false, giveGun = false, giveLife = false, giveMPGun = false, giveKestle = false;
    bool repairCar = false, buyColorCar = false, buyTires = false, buyNos = false, unlockQuest = false;

    bool giveReward = false;           ///< All that the network's callbacks may touch: the next frame does the rest.
    bool isBadBehaviourDevice = false; ///< It cannot play videos, and is shown interstitials in their place.
    bool fromBadBehavDevice = false;   ///< The interstitial being shown stands in for a video.
};

} // namespace vex
