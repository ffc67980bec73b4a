/*
 * Gives a player the extra gear of the sandbox mode: a SandBoxPC on the controller's object, a
 * hidden phone in the figure's right hand and, where there is a canvas, a row of hidden stars.
 */
#include "content/scenes/sandbox/sandbox_avatar.h"

#include "content/hud/kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "game/core/figure.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"

#include <fmt/format.h>

namespace vex {
namespace {

Object& AddPhoneProp(Figure& figure)
{
    Object& phone = figure.rightGrip->AddChild("Phone");
    MeshBuilder body;
    body.Paint(palette::kInk).Box({0, 0.06f, 0}, {0.07f, 0.14f, 0.015f});
    // The screen spans 0.008 to 0.010 in depth and the body ends at 0.0075, so the glow stands
    // just clear of the front.
    body.Glow(palette::kSky).Box({0, 0.065f, 0.009f}, {0.06f, 0.11f, 0.002f});
    ShowMesh(phone, body.Build());
    phone.SetActive(false);
    return phone;
}

} // namespace

void AddSandboxGear(MPPlayerController& controller, Figure& figure)
{
    auto& sandbox = controller.Owner().Add<SandBoxPC>();
    sandbox.myPhone = AddPhoneProp(figure);
    // Without a canvas the phone is still set up, but wantedUI is not assigned here.
    if (!controller.myCanvas)
        return;
    using namespace ui;
    Stack& marks = Row(*controller.myCanvas, "Wanted marks", At(side::kTop, {0, -2}, {0, 30}), 2);
    for (int mark = 0; mark < SandBoxPC::kWantedMarks; ++mark)
        Hidden(Icon(marks, fmt::format("Wanted mark {}", mark + 1), Sized(28, 28), "star", palette::kYellow));
    // The row stays active and only its stars are hidden, so they can be shown one at a time.
    sandbox.wantedUI = marks.Owner();
}

} // namespace vex
