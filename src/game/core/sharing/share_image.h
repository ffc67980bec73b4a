#pragma once

#include "game/core/sharing/sharer.h"

#include <optional>

namespace vex {

class Image;

/// Takes the phone's photos, previews them, and shares them, the screen or the room. It sits beside IZorp.
class ShareImage : public Sharer {
public:
    std::string shareText = "I Love #Vexmoor by #TrelmStudios";
    std::string gameLink; ///< Follows the text. Empty while no store page is configured.
    std::string subject = "Best Game Ever";
    std::string imageName = "ZorpSelfie.jpg";
    Ref<Image> image; ///< The preview.
    bool isProcessing = false;
    std::filesystem::path url;
    std::optional<Parcel> intent; ///< The last photo, ready to send.

    void OnCreate() override;

    /// Photographs the screen at the end of this frame, and previews it a moment later.
    void CaptureScreenShot();
    void ShowScreenShot();
    /// Sends the last photo, if there is one.
    void ShareScreenShot();
    /// Sends the screen as it is at the end of this frame.
    void onClickShareSSBtn() { Run(SendScreen()); }
    void ShareString() { InviteToRoom("Join Me in Vexmoor Online"); }

private:
    Sequence TakePhoto();
    Sequence SendScreen();
    Parcel Captioned(const std::filesystem::path& picture) const;
};

} // namespace vex
