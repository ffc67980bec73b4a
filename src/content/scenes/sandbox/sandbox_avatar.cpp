#include "content/scenes/sandbox/sandbox_avatar.h"

#include "content/hud/kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "game/core/figure.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"

#include <fmt/format.h>

namespace vex {
namespace {

constexpr Color kPoliceBlue = Color::Hex(0x1E3F9A);

/// A peaked cap with its badge, in the head's own space.
Object& AddPoliceGear(Figure& figure)
{
    Object& gear = figure.head->AddChild("Police gear");
    MeshBuilder cap;
    cap.Paint(kPoliceBlue).Cylinder({0, 0.2f, 0}, 0.2f, 0.12f, Along::Y, 16);
    cap.Paint(kPoliceBlue).Cylinder({0, 0.28f, 0.02f}, 0.22f, 0.06f, Along::Y, 16);
    cap.Paint(palette::kInk).Box({0, 0.17f, 0.2f}, {0.3f, 0.03f, 0.14f});
    cap.Paint(palette::kGold).Box({0, 0.22f, 0.2f}, {0.07f, 0.07f, 0.02f});
    ShowMesh(gear, cap.Build());
    gear.SetActive(false);
    return gear;
}

Object& AddPhoneProp(Figure& figure)
{
    Object& phone = figure.rightGrip->AddChild("Phone");
    MeshBuilder body;
    body.Paint(palette::kInk).Box({0, 0.06f, 0}, {0.07f, 0.14f, 0.015f});
    body.Glow(palette::kSky).Box({0, 0.065f, 0.009f}, {0.06f, 0.11f, 0.002f});
    ShowMesh(phone, body.Build());
    phone.SetActive(false);
    return phone;
}

} // namespace

void AddSandboxGear(MPPlayerController& controller, Figure& figure, AvatarIk& ik)
{
    auto& sandbox = controller.Owner().Add<SandBoxPC>();
    ik.popoGear = AddPoliceGear(figure);
    sandbox.myPhone = AddPhoneProp(figure);
    if (!controller.myCanvas)
        return;
    using namespace ui;
    Stack& marks = Row(*controller.myCanvas, "Wanted marks", At(side::kTop, {0, -2}, {0, 30}), 2);
    for (int mark = 0; mark < SandBoxPC::kWantedMarks; ++mark)
        Hidden(Icon(marks, fmt::format("Wanted mark {}", mark + 1), Sized(28, 28), "star", palette::kYellow));
    sandbox.wantedUI = marks.Owner();
}

} // namespace vex
