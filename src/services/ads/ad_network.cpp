#include "services/ads/ad_network.h"

#include "engine/base/log.h"

namespace vex {

namespace {

void Notify(const auto& callback, auto... arguments)
{
    if (callback)
        callback(arguments...);
}

} // namespace

void AdNetwork::Start(AdSettings newSettings)
{
    settings = std::move(newSettings);
    Notify(callbacks.onStarted);
}

void AdNetwork::Cache(AdKind kind)
{
    SlotOf(kind).loaded = true;
    Notify(callbacks.onLoaded, kind);
}

void AdNetwork::Show(AdKind kind, std::string_view placement)
{
    if (!IsLoaded(kind))
        return;
    LogInfo("Showing an advert for \"{}\"", placement);
    showing = Showing{kind, std::string(placement)};
    SlotOf(kind).loaded = false;
    if (IsAutoCacheOn(kind))
        Cache(kind);
    if (kind == AdKind::Interstitial)
        Notify(callbacks.onInterstitialShown);
}

void AdNetwork::Advance(float seconds)
{
    if (!showing)
        return;
    showing->secondsLeft -= seconds;
    if (showing->secondsLeft > 0)
        return;
    const AdKind finished = showing->kind;
    Close();
    if (finished == AdKind::RewardedVideo)
        Notify(callbacks.onRewardedVideoFinished);
}

void AdNetwork::ShowBanner(BannerPosition position, std::string_view placement)
{
    LogInfo("Showing a banner for \"{}\"", placement);
    banner = position;
}

} // namespace vex
