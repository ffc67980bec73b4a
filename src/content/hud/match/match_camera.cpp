// The camera app of a match's phone: the local avatar's selfie camera, its controls and the preview of its photos.

#include "content/hud/city/parts.h"
#include "content/hud/match/parts.h"
#include "game/core/sharing/share_image.h"
#include "game/player/phone/izorp.h"

namespace vex::ui::match {

void AddCamera(MPUIManager& hud, Parent parent)
{
    Object& root = parent.object;
    IZorp& phone = root.Add<IZorp>();
    ShareImage& sharer = root.Add<ShareImage>();
    hud.selfieUi = Hidden(Add(parent, "Selfie"));
    // Keys that the match leaves free: R reloads, Z lies down and Tab belongs to the scoreboard here.
    const CameraControls controls = AddCameraControls(
        phone, *hud.selfieUi,
        {.flip = Call(phone, &IZorp::MP_SwitchCameraMode),
         .shutter = Call(phone, &IZorp::MPCapturePhoto),
         .close = Call(phone, &IZorp::MP_OpenSelfieCamera, false),
         .keys = {.flip = Key::X, .shutter = Key::Space, .zoomOut = Key::J, .zoomIn = Key::K, .close = Key::Y}});
    hud.camSLider = controls.zoom;
    hud.logo = controls.logo;
    AddPhotoPreview(phone, sharer, parent,
                    [hud = Ref<MPUIManager>(hud)](const std::string& notice) { hud->ShowOtherMessage(notice); });
}

} // namespace vex::ui::match
