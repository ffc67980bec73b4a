/*
 * Lays out the controls of a camera view: flip, shutter, an optional aperture switch, zoom and
 * close. AddCameraControls takes its keys and most of its actions from a CameraApp, while zoom and
 * aperture go straight to IZorp. AddSelfieControls supplies the selfie camera's set and stores the
 * returned slider and logo in the hud.
 */
#include "content/hud/city/parts.h"
#include "game/player/phone/izorp.h"

namespace vex::ui {

CameraControls AddCameraControls(IZorp& phone, Parent selfie, const CameraApp& app)
{
    Stack& row = Row(selfie, "Camera buttons", At(side::kBottom, {0, kMargin}, {0, 100}), 24);
    PushButton(row, "Flip camera", Sized(64, 64), {.icon = "camera-switch", .color = kBlue, .key = app.keys.flip},
               app.flip);
    PushButton(row, "Shutter", Sized(96, 96), {.icon = "camera-iris", .color = kRed, .key = app.keys.shutter},
               app.shutter);
    if (app.hasAperture) {
        Widget& aperture = Add(row, "Aperture", Sized(64, 64));
        // Both buttons fill the same 64 by 64 cell, share the B key and call SwitchAperture, so
        // just one of them should be visible at a time.
        for (const auto& [name, icon] : {std::pair{"Blur background", "blur"}, {"Sharpen background", "blur-off"}}) {
            Button& button = PushButton(aperture, name, Sized(64, 64), {.icon = icon, .color = kPurple, .key = Key::B},
                                        Call(phone, &IZorp::SwitchAperture));
            // Takes the first free slot: the blur button finds slot 0 empty and goes there, then
            // the sharpen button goes to slot 1. Slot 0 must therefore be empty on entry.
            phone.apertureBtns[phone.apertureBtns[0] ? 1 : 0] = button.Owner();
        }
        // Leaves the blur button as the one shown at the start.
        Hidden(*phone.apertureBtns[1]);
    }

    Text(selfie, "Zoom label", At(side::kRight, {-kMargin + 4, 205}, {80, 30}), "Zoom", 22);
    Slider& zoom = SliderBar(selfie, "Zoom", At(side::kRight, {-kMargin - 26, 0}, {28, 300}),
                             {.color = kYellow, .lowerKey = app.keys.zoomOut, .raiseKey = app.keys.zoomIn},
                             Call(phone, &IZorp::SetCamZoom));
    PushButton(selfie, "Close camera", At(side::kTopRight, {-kMargin, -kMargin}, {150, 48}),
               {"Close", "close", kRed, app.keys.close}, app.close);

    // Shown only in the moment that a photo is taken.
    Object& logo = Hidden(Text(selfie.object.Parent() ? *selfie.object.Parent() : selfie.object, "Photo logo",
                               At(side::kBottomRight, {-kMargin, kMargin}, {260, 60}), "Vexmoor", 54, kYellow));
    // The logo was placed beside the selfie layer if that has a parent, so it isn't one of the
    // layer's own children.
    return {zoom, logo};
}

void AddSelfieControls(UIManager& hud, IZorp& phone, Parent selfie)
{
    const CameraControls controls = AddCameraControls(
        phone, selfie,
        {.flip = Call(phone, &IZorp::SwitchCameraMode),
         .shutter = Call(phone, &IZorp::CapturePhoto),
         .close = Call(phone, &IZorp::OpenSelfieCamera, false),
         .keys = {.flip = Key::R, .shutter = Key::Space, .zoomOut = Key::Z, .zoomIn = Key::C, .close = Key::Tab},
         .hasAperture = true});
    hud.camSLider = controls.zoom;
    hud.logo = controls.logo;
}

} // namespace vex::ui
