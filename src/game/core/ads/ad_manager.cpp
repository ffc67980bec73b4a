/*
 * Starts the ad network and turns watched adverts into gifts. A request marks its gift with a flag
 * and shows the advert; the network's callback only sets `giveReward`, and the next OnFrame finds
 * the flagged gift and grants it through its receiver, or through Grant if it has none. On a
 * restricted device an interstitial takes the video's place and pays when it is shown.
 */
#include "game/core/ads/ad_manager.h"

#include "engine/base/log.h"
#include "engine/storage/storage.h"
#include "game/core/state/my_player_prefs.h"
#include "services/config/configuration.h"
#include "services/device/device.h"

namespace vex {
namespace {

constexpr std::string_view kBannerPlacement = "default";

bool IsRestrictedDevice()
{
    const std::string& model = Device().model;
    // "Phone X200" gives "X200"; a model without a space gives the whole name, as npos + 1 is 0.
    const std::string lastWord = model.substr(model.rfind(' ') + 1);
    const auto matches = [&](const std::string& entry) { return entry.ends_with(lastWord); };
    // An empty last word is ruled out because every entry ends with it, which would restrict the
    // device.
    return !lastWord.empty() && std::ranges::any_of(Config().ads.restrictedDevices, matches);
}

} // namespace

// Each gift that a video can pay for needs its entry here, or its reward would come out as
// Gift::None. The length must match the entries: one too few would leave a null member pointer for
// SetGiftFlag to write through.
const std::array<std::pair<Gift, bool AdManager::*>, 11> AdManager::kGiftFlags{{
    {Gift::Car, &AdManager::giveCar},
    {Gift::Money, &AdManager::giveMoney},
    {Gift::Gun, &AdManager::giveGun},
    {Gift::Life, &AdManager::giveLife},
    {Gift::MPGun, &AdManager::giveMPGun},
    {Gift::Kestle, &AdManager::giveKestle},
    {Gift::RepairCar, &AdManager::repairCar},
    {Gift::CarColor, &AdManager::buyColorCar},
    {Gift::Tires, &AdManager::buyTires},
    {Gift::Nos, &AdManager::buyNos},
    {Gift::Quest, &AdManager::unlockQuest},
}};

void AdManager::OnCreate()
{
    Instance = this;
    Settings().SetBool(MyPlayerPrefs::isRestrictedDevice, IsRestrictedDevice());
    // An interstitial pays only when it stands in for a video, and the exchange uses that up, so
    // the next ordinary one pays nothing.
    network.callbacks = {
        .onStarted = [] { LogInfo("The ad network has started"); },
        .onLoaded = [](AdKind) { LogInfo("An advert has loaded"); },
        .onInterstitialShown = [this] { giveReward |= std::exchange(fromBadBehavDevice, false); },
        .onRewardedVideoFinished = [this] { giveReward = true; },
    };
}

void AdManager::OnStart()
{
    isBadBehaviourDevice = Settings().GetBool(MyPlayerPrefs::isRestrictedDevice);
}

void AdManager::OnFrame()
{
    // Cleared before granting, so one signal pays once.
    if (std::exchange(giveReward, false))
        GiveReward();
}

void AdManager::Initiallize(bool userConsent)
{
    Settings().SetInt(MyPlayerPrefs::Consent, static_cast<int>(userConsent ? AdConsent::Given : AdConsent::Refused));
    network.Start({.appKey = Config().ads.appKey, .personalised = userConsent, .testing = Config().ads.testing});
    network.SetAutoCache(AdKind::Interstitial, true);
}

// On false the request is simply dropped, and the caller has to ask again once the advert has
// loaded.
bool AdManager::IsReady(AdKind kind)
{
    if (network.IsLoaded(kind))
        return true;
    if (!network.IsAutoCacheOn(kind))
        network.Cache(kind);
    return false;
}

void AdManager::ShowRewardedVideo(Gift gift)
{
    const AdKind kind = isBadBehaviourDevice ? AdKind::Interstitial : AdKind::RewardedVideo;
    if (!IsReady(kind))
        return;
    // Comes after the check, so a request that cannot be shown leaves the earlier gift in place,
    // and before Show, so that a callback finds the flag set.
    SetGiftFlag(gift);
    fromBadBehavDevice = isBadBehaviourDevice;
    network.Show(kind, PlacementOf(gift));
}

void AdManager::SetGiftFlag(Gift gift)
{
    // Gift::None matches no entry and so clears them all.
    for (const auto& [flagged, flag] : kGiftFlags)
        this->*flag = flagged == gift;
}

void AdManager::GiveReward()
{
    const auto isSet = [this](const auto& entry) { return this->*entry.second; };
    const auto first = std::ranges::find_if(kGiftFlags, isSet);
    const Gift gift = first == kGiftFlags.end() ? Gift::None : first->first;
    // Once granted, a gift is not granted again until it is paid for by another video.
    SetGiftFlag(Gift::None);
    // The flags are already cleared, so a receiver that asks for another video keeps its new
    // request.
    const auto receiver = receivers.find(gift);
    if (receiver == receivers.end())
        return Grant(gift);
    if (receiver->second.owner)
        receiver->second.grant();
}

void AdManager::SetReceiver(Gift gift, Component& receiver, std::function<void()> grant)
{
    // Replaces an earlier entry, whose owner may be gone; a plain insert would keep it.
    receivers.insert_or_assign(gift, Receiver{receiver, std::move(grant)});
}

void AdManager::ShowInterstitial(std::string_view placement)
{
    if (IsReady(AdKind::Interstitial))
        network.Show(AdKind::Interstitial, placement);
}

void AdManager::CacheInterstitial()
{
    if (!network.IsLoaded(AdKind::Interstitial))
        network.Cache(AdKind::Interstitial);
}

void AdManager::ShowBannerTop()
{
    network.ShowBanner(BannerPosition::Top, kBannerPlacement);
}

void AdManager::ShowBannerBottom()
{
    network.ShowBanner(BannerPosition::Bottom, kBannerPlacement);
}

} // namespace vex
