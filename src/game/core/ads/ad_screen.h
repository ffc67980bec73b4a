#pragma once

#include "engine/ui/control.h"

namespace vex {

class AdNetwork;
class Image;
class Label;

/// Shows what the ad network has on screen. The game stands still behind a full-screen advert, as it would if a real
/// one had sent it to the background.
class AdScreen : public Component {
public:
    Ref<Object> panel;
    std::vector<Ref<Object>> adverts; ///< Inside the panel. They take turns.
    Ref<Image> progress;
    Ref<Label> countdown;
    Ref<Object> topBanner;
    Ref<Object> bottomBanner;

    void OnLateFrame() override;

    /// The close button. A video closed early earns nothing.
    void Skip();
    /// A click around the poster of an advert that pays nothing closes it, and goes on to what the advert covers: a
    /// player who meant to leave a menu just as it opened with an advert still leaves.
    void ClickAround(Vec2 screenPoint);

private:
    void Open();
    void Close();
    void Refresh(const AdNetwork& network);

    size_t shownCount = 0;
    float resumedTimeScale = 1.0f;
};

/// The surround of the full-screen advert, which hands its clicks to the screen.
class AdSurround : public Control {
public:
    Ref<AdScreen> screen;

    void OnPointerDown(const PointerEvent& event) override { pressedAt = event.position; }
    void OnClick() override;

private:
    Vec2 pressedAt{};
};

} // namespace vex
