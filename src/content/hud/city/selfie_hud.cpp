#include "content/hud/city/parts.h"
#include "game/player/phone/izorp.h"

namespace vex::ui {

void AddSelfieControls(UIManager& hud, IZorp& phone, Parent selfie)
{
    Stack& row = Row(selfie, "Camera buttons", At(side::kBottom, {0, kMargin}, {0, 100}), 24);
    PushButton(row, "Flip camera", Sized(64, 64), {.icon = "camera-switch", .color = kBlue, .key = Key::R},
               Call(phone, &IZorp::SwitchCameraMode));
    PushButton(row, "Shutter", Sized(96, 96), {.icon = "camera-iris", .color = kRed, .key = Key::Space},
               Call(phone, &IZorp::CapturePhoto));
    Widget& aperture = Add(row, "Aperture", Sized(64, 64));
    for (const auto& [name, icon] : {std::pair{"Blur background", "blur"}, {"Sharpen background", "blur-off"}}) {
        Button& button = PushButton(aperture, name, Sized(64, 64), {.icon = icon, .color = kPurple, .key = Key::B},
                                    Call(phone, &IZorp::SwitchAperture));
        phone.apertureBtns[phone.apertureBtns[0] ? 1 : 0] = button.Owner();
    }
    Hidden(*phone.apertureBtns[1]);

    Text(selfie, "Zoom label", At(side::kRight, {-kMargin + 4, 205}, {80, 30}), "Zoom", 22);
    hud.camSLider =
        SliderBar(selfie, "Zoom", At(side::kRight, {-kMargin - 26, 0}, {28, 300}),
                  {.color = kYellow, .lowerKey = Key::Z, .raiseKey = Key::C}, Call(phone, &IZorp::SetCamZoom));
    PushButton(selfie, "Close camera", At(side::kTopRight, {-kMargin, -kMargin}, {150, 48}),
               {"Close", "close", kRed, Key::Tab}, Call(phone, &IZorp::OpenSelfieCamera, false));

    // Shown only in the moment that a photo is taken.
    hud.logo = Hidden(Text(selfie.object.Parent() ? *selfie.object.Parent() : selfie.object, "Photo logo",
                           At(side::kBottomRight, {-kMargin, kMargin}, {260, 60}), "Vexmoor", 54, kYellow));
}

} // namespace vex::ui
