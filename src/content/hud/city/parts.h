#pragma once

#include "content/hud/kit.h"
#include "engine/animation/state_machine.h"
#include "game/core/hud/ui_manager.h"

namespace vex {
class IZorp;
class ShareImage;
} // namespace vex

/// The pieces of the single-player HUD. Each builds under `parent` and fills in its fields of `hud`.
namespace vex::ui {

/// Layout units between the HUD and the edge of the screen.
constexpr float kMargin = 20.0f;

void AddGlares(Parent parent);
void AddControlSets(UIManager& hud, Parent parent);
void AddStatus(UIManager& hud, Parent parent);
void AddDriveButton(UIManager& hud, Parent parent);
void AddMiniMap(UIManager& hud, Parent parent);
void AddFullMap(UIManager& hud, Parent parent);
void AddMessages(UIManager& hud, Parent parent);
void AddScreens(UIManager& hud, Parent parent);
void AddTutorial(UIManager& hud, Parent parent);
/// The phone's apps, on the phone's own object, and the preview of its photos among `overlays`.
IZorp& AddPhone(UIManager& hud, Parent phoneBody, Parent overlays);
/// The preview of the phone's photos, with its buttons to send them. `notice` tells how a send went.
void AddPhotoPreview(IZorp& phone, ShareImage& sharer, Parent parent, std::function<void(const std::string&)> notice);

/// What the camera's buttons do, and their keys.
struct CameraApp {
    struct Keys {
        Key flip, shutter, zoomOut, zoomIn, close;
    };
    std::function<void()> flip, shutter, close;
    Keys keys;
    bool hasAperture = false; ///< Only the city's selfie body can blur what is behind it.
};
struct CameraControls {
    Slider& zoom;
    Object& logo; ///< Shown only while a photo is taken.
};
CameraControls AddCameraControls(IZorp& phone, Parent selfie, const CameraApp& app);
/// The buttons of the phone's camera. The microphone's come with the face that it moves.
void AddSelfieControls(UIManager& hud, IZorp& phone, Parent selfie);
StateMachinePtr HudAnimations();

// What the control sets share.

/// The row of key hints along the bottom.
Stack& AddHintRow(Parent parent);
Stack& AddHint(Stack& row, const std::string& name, const std::vector<Key>& keys);
/// A Prompt that is also a button, hidden until the game offers it.
Object& AddOffer(Parent parent, const std::string& name, const std::vector<Key>& keys, std::string text,
                 std::function<void()> onClick);
/// Gives a hint or prompt a button.
Button& Clickable(Parent hint, std::function<void()> onClick, Key key = Key::None);
/// A group for the pads that fingers need and a desktop does not.
Widget& AddTouchPads(UIManager& hud, Parent parent);
void AddVehicleControls(UIManager& hud, Parent parent);

/// Starts a widget off faded out, for the animator to fade in.
template <class T>
T& Faded(T& widget)
{
    widget.alpha = 0.0f;
    return widget;
}

} // namespace vex::ui
