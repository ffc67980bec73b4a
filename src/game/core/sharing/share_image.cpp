/*
 * Captures the finished frame, writes it to a file and sends it with a caption. A phone photo
 * takes separate steps: the capture leaves a parcel in `intent`, a delayed preview reads the file
 * back, and a later call sends the parcel. The direct share does it all in one sequence and never
 * touches `intent`.
 */
#include "game/core/sharing/share_image.h"

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "game/core/state/loader.h"
#include "game/player/phone/izorp.h"
#include "services/config/configuration.h"

namespace vex {
namespace {

constexpr float kPreviewDelay = 0.5f;

} // namespace

void ShareImage::OnCreate()
{
    if (const std::string& storePage = Config().links.storePage; !storePage.empty())
        gameLink = "\nDownload now on Play Store at \n" + storePage;
}

void ShareImage::CaptureScreenShot()
{
    if (!isProcessing)
        Run(TakePhoto());
}

Sequence ShareImage::TakePhoto()
{
    isProcessing = true;
    co_await EndOfFrame();
    url = PersistentFolder() / imageName;
    if (WriteFileAtomically(url, EncodeJpeg(CaptureScreen()))) {
        After(kPreviewDelay, &ShareImage::ShowScreenShot);
        intent = Captioned(url);
    } else {
        // Forgets any earlier photo too, so that sharing after a failed capture sends nothing
        // instead of an old picture.
        intent.reset();
        showNotice("The photo could not be saved!");
    }
    isProcessing = false;
}

void ShareImage::ShowScreenShot()
{
    // The city is on its way out, and the preview would stop the game time that the load waits in, behind a loading
    // screen that no key gets through. The photo is kept all the same.
    if (Loader::Instance && Loader::Instance->IsLoading)
        return;
    // An unreadable file is decoded as empty bytes, so a failed read and damaged data are both
    // handled by the one branch below.
    std::optional<Bitmap> photo = DecodeBitmap(ReadFile(url).value_or(""));
    if (!photo) {
        intent.reset();
        return showNotice("The photo could not be read!");
    }
    image->sprite.texture = std::make_shared<Texture>(std::move(*photo));
    IZorp::instance->ShowShareScreen(true);
}

void ShareImage::ShareScreenShot()
{
    if (intent)
        Send(*intent);
}

Sequence ShareImage::SendScreen()
{
    co_await EndOfFrame();
    // A file of its own in the cache folder, so the phone's photo, which `intent` may still point
    // to, is not overwritten.
    const std::filesystem::path file = CacheFolder() / "shared img.png";
    if (!WriteFileAtomically(file, EncodePng(CaptureScreen()))) {
        showNotice("The picture could not be saved!");
        co_return;
    }
    const ShareResult result = Send(Captioned(file));
    LogInfo("Share result: {}, selected app: {}", result.isShared ? "Shared" : "Not shared",
            result.kept.parent_path().string());
}

Parcel ShareImage::Captioned(const std::filesystem::path& picture) const
{
    // `gameLink` brings its own leading line break or is empty, so the two are joined without a
    // separator.
    return {picture, subject, shareText + gameLink};
}

} // namespace vex
