#pragma once

#include "engine/scene/object.h"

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

private:
    void Open();
    void Close();
    void Refresh(const AdNetwork& network);

    size_t shownCount = 0;
    float resumedTimeScale = 1.0f;
};

} // namespace vex
