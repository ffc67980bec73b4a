#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vex {

/// The adverts that fill the screen.
enum class AdKind { Interstitial, RewardedVideo };

enum class BannerPosition { Hidden, Top, Bottom };

struct AdSettings {
    std::string appKey;
    bool personalised = false; ///< The user has consented, under the data-protection and the US privacy rules alike.
    bool testing = false;
    bool smartBanners = false; ///< Banners as wide as the screen.
};

/// A local stand-in for an ad network. It contacts nobody and, since revival, gun trials, vehicle orders and side
/// quests all wait on it, has an advert of each kind ready from the outset. It keeps the state; a screen draws it.
class AdNetwork {
public:
    static constexpr float kAdvertLength = 3.0f; ///< Seconds.

    struct Callbacks {
        std::function<void()> onStarted;
        std::function<void(AdKind)> onLoaded;
        std::function<void()> onInterstitialShown;
        std::function<void()> onRewardedVideoFinished; ///< Not for a video that was closed early.
    };

    struct Showing {
        AdKind kind = AdKind::Interstitial;
        std::string placement;
        float secondsLeft = kAdvertLength;
    };

    Callbacks callbacks;

    void Start(AdSettings settings);
    /// Nothing until the network has been started.
    const std::optional<AdSettings>& StartedWith() const { return settings; }

    /// With automatic caching, which is on at first, each advert shown is replaced at once.
    void SetAutoCache(AdKind kind, bool on) { SlotOf(kind).autoCache = on; }
    bool IsAutoCacheOn(AdKind kind) const { return SlotOf(kind).autoCache; }
    bool IsLoaded(AdKind kind) const { return SlotOf(kind).loaded; }
    void Cache(AdKind kind);

    /// Shows the loaded advert of that kind, in place of any that is on the screen.
    void Show(AdKind kind, std::string_view placement);
    const std::optional<Showing>& OnScreen() const { return showing; }
    /// Plays the advert on by so much real time. It closes by itself at its end.
    void Advance(float seconds);
    void Close() { showing.reset(); }

    void ShowBanner(BannerPosition position, std::string_view placement);
    void HideBanner() { banner = BannerPosition::Hidden; }
    BannerPosition Banner() const { return banner; }

private:
    struct Slot {
        bool loaded = true;
        bool autoCache = true;
    };

    Slot& SlotOf(AdKind kind) { return slots[static_cast<size_t>(kind)]; }
    const Slot& SlotOf(AdKind kind) const { return slots[static_cast<size_t>(kind)]; }

    std::optional<AdSettings> settings;
    std::array<Slot, 2> slots;
    std::optional<Showing> showing;
    BannerPosition banner = BannerPosition::Hidden;
};

} // namespace vex
