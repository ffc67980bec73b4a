/*
 * Builds workbenches round the yard, each with a toy to try, and a panel whose buttons call into
 * the toys' components. The build order matters: the toys that the panel works come first, then
 * the panel, which hands back a speed slider, then the paper plane, which needs that slider.
 * ToolViews keeps the walker and the tool cameras in one list and shows one at a time. A bench's
 * top lies 0.96 above the ground, so whatever stands on a bench is placed at that height.
 */
#include "content/scenes/yard/yard_workshop.h"

#include "content/animations/people_clips.h"
#include "content/hud/kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "content/templates/loose_props.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/devtools/console.h"
#include "game/core/devtools/free_cam.h"
#include "game/core/devtools/scene_tools.h"
#include "game/core/hud/map_parts.h"
#include "game/core/layers.h"
#include "game/vehicles/debug/vehicle_debug.h"

namespace vex {
namespace {

using namespace palette;

// Shared by the plane, its camera's offset and the spawn position given to VehicleDebug, so
// changing it here moves all three together.
constexpr Vec3 kPlaneStart{-14, 6, -14};

/// The yard's cameras in turn, one at a time; V moves on. Each may have a driver that works only while it is seen.
class ToolViews : public Component {
public:
    // The rig is switched on and off as a whole. The driver is for a component that sits outside
    // the rig, which switching the rig off would leave running. It may be empty.
    struct View {
        Ref<Object> rig;
        Ref<Component> driver;
    };
    std::vector<View> views;
    int current = 0;

    void OnStart() override { Show(); }
    void OnFrame() override
    {
        if (KeyPressed(Key::V))
            Next();
    }
    // Wraps from the last view to the first: with four views, index 3 goes to (3 + 1) % 4 = 0. The
    // list must not be empty, since its size is the divisor. The V key and the panel's button both
    // come through here.
    void Next()
    {
        current = (current + 1) % static_cast<int>(views.size());
        Show();
    }

private:
    // Sets every view, not just the two that change, so it also settles whatever state the rigs
    // were built in. On an empty list it does nothing.
    void Show()
    {
        for (int i = 0; i < std::ssize(views); ++i) {
            views[i].rig->SetActive(i == current);
            if (views[i].driver)
                views[i].driver->SetEnabled(i == current);
        }
    }
};

/// A pegboard of tools on two posts, behind a bench.
void AddToolBoard(MeshBuilder& m)
{
    m.Mirrored([&] { m.Paint(kSteel).Rod({1.45f, 0, -0.9f}, {1.45f, 2.6f, -0.9f}, 0.06f); });
    m.Paint(kTan).Box({0, 1.9f, -0.9f}, {3, 1.3f, 0.06f});
    // The board's front face is at z -0.87, and a handle 0.04 deep centred at -0.85 has its back
    // exactly there, so the tools look hung on the board.
    m.Paint(kRed)
        .Box({-0.9f, 2.0f, -0.85f}, {0.08f, 0.7f, 0.04f})
        .Paint(kSilver)
        .Box({-0.9f, 2.3f, -0.85f}, {0.3f, 0.14f, 0.05f});
    m.Paint(kSilver)
        .Box({-0.2f, 1.9f, -0.85f}, {0.08f, 0.8f, 0.04f})
        .Torus({-0.2f, 2.35f, -0.85f}, 0.1f, 0.03f, Along::Z);
    m.Paint(kOrange)
        .Box({0.6f, 1.75f, -0.85f}, {0.6f, 0.3f, 0.04f})
        .Paint(kSilver)
        .Box({0.6f, 2.0f, -0.85f}, {0.5f, 0.22f, 0.02f});
}

/// A trestle table with a sign on its front, and its tools hung behind it.
Object& AddBench(const std::string& name, Vec3 position, float yaw, const std::string& sign)
{
    MeshBuilder m;
    AddToolBoard(m);
    // Centred at 0.9 and 0.12 thick, the top has its surface at 0.96. The legs below run from 0 to
    // 0.84 and meet its underside.
    m.Paint(kWood).Box({0, 0.9f, 0}, {3, 0.12f, 1.4f});
    m.Mirrored([&] { m.Paint(kBrown).Box({1.3f, 0.42f, 0}, {0.12f, 0.84f, 1.2f}); });
    m.Paint(kCream).Box({0, 0.55f, 0.66f}, {2.4f, 0.5f, 0.04f});
    // The sign's face is at 0.66 + 0.02 = 0.68, so the letters stand 0.01 in front of it and are
    // not buried in the board.
    m.Paint(kInk).Text(sign, {0, 0.55f, 0.69f}, 0.2f, 2.3f);
    Object& bench = NewObject(name, position, Euler(0, yaw, 0));
    ShowMesh(bench, m.Build());
    // One solid block from the ground to the table top. The tool board behind it is outside this
    // collider.
    bench.Add<BoxCollider>(Vec3{3, 0.96f, 1.4f}, kUp * 0.48f);
    return bench;
}

// The view made from this rig needs no driver, because FreeCam sits on the rig itself beside the
// camera.
Object& AddFreeCamera()
{
    Object& rig = NewObject("Free camera", {0, 6, -18});
    rig.Add<Camera>();
    auto& cam = rig.Add<FreeCam>();
    cam.MaximumMovementSpeed = 0.4f;
    cam.AccelerationMod = 0.05f;
    cam.DecelerationMod = 0.02f;
    cam.XAxisSensitivity = cam.YAxisSensitivity = 3.0f;
    return rig;
}

// Returns the camera as the rig and CamMove as the driver. CamMove sits on the rover, not on the
// camera, so the rover stays in sight on its bench from the other views while only its controls
// are switched off.
ToolViews::View AddRover()
{
    MeshBuilder m;
    m.Paint(kYellow)
        .BevelBox({0, 0.35f, 0}, {1, 0.4f, 1.5f}, 0.08f)
        .Paint(kInk)
        .Box({0, 0.62f, -0.2f}, {0.7f, 0.2f, 0.6f});
    m.Mirrored([&] { m.Paint(kRubber).Cylinder({0.55f, 0.2f, 0}, 0.2f, 1.4f, Along::Z); });
    AddBench("Rover bench", {-14, 0, 8}, 90, "ARROW ROVER");
    Object& rover = NewObject("Rover", {-14, 0.96f, 8}, Euler(0, 90, 0));
    ShowMesh(rover, m.Build());
    // As a child of the rover, the camera keeps its place behind and above it through each move
    // and turn, with no code to follow it.
    Object& eye = rover.AddChild("Rover camera", {0, 2.2f, -4.5f}, Euler(15, 0, 0));
    eye.Add<Camera>();
    return {eye, rover.Add<CamMove>()};
}

// The slider must already exist, so the panel is built before this is called. The plane stays in
// the yard in every view; only its pilot is enabled and disabled with the camera.
ToolViews::View AddPaperPlane(Slider& speed)
{
    MeshBuilder m;
    m.Paint(kSnow)
        .Tri({0, 0, 1}, {-0.9f, 0, -0.8f}, {0, 0.05f, -0.6f})
        .Tri({0, 0, 1}, {0, 0.05f, -0.6f}, {0.9f, 0, -0.8f});
    m.Paint(kSky).Tri({0, 0, 1}, {0, -0.3f, -0.7f}, {0, 0.05f, -0.6f});
    Object& plane = NewObject("Paper plane", kPlaneStart);
    ShowMesh(plane, m.Build()).castsShadow = true;
    auto& body = plane.Add<Body>();
    // The plane starts 6 up with nothing beneath it, and its pilot is off until its view comes
    // round. With gravity it would drop before anyone flew it.
    body.SetUsesGravity(false);
    plane.Add<BoxCollider>(Vec3{1.8f, 0.3f, 1.8f});
    // A separate object, not a child, so it does not turn and roll with the plane. The pilot is
    // given it instead.
    Object& cam = NewObject("Plane camera", kPlaneStart + Vec3{0, 9, -20});
    cam.Add<Camera>();
    auto& pilot = plane.Add<PlaneController>();
    pilot.cam = cam;
    pilot.speedSlider = speed;
    pilot.speed = 4.0f;
    pilot.up = 2.0f;
    auto& debug = plane.Add<VehicleDebug>();
    debug.spawnPos = kPlaneStart;
    debug.spawnRot = kForward;
    return {cam, pilot};
}

// The scraps are separate child meshes under one parent, which gives the panel's weld button
// something to combine.
MeshCombineTester& AddJunkSculpture()
{
    AddBench("Welding bench", {14, 0, 8}, -90, "MESH WELDER");
    Object& sculpture = NewObject("Junk sculpture", {14, 0.96f, 8});
    MeshBuilder m;
    const Color colors[] = {kRed, kTeal, kGold, kLilac, kLime};
    for (int i = 0; i < 5; ++i) {
        const float f = static_cast<float>(i);
        // Each block is 0.06 smaller than the one below: 0.5 for the first, 0.26 for the fifth.
        // The first is centred 0.25 up, half its size, so it rests on the bench. The others climb
        // by 0.45 and twist 25 degrees further each time.
        m.Paint(colors[i]).BevelBox({}, Vec3{0.5f - 0.06f * f}, 0.05f);
        AttachMesh(sculpture, "Scrap", m.Build(), {0.1f * f, 0.25f + 0.45f * f, 0.08f * f}, Euler(0, 25 * f, 12 * f));
    }
    return sculpture.Add<MeshCombineTester>();
}

// The actors are children of the troupe, side by side at x -3, 0 and 3. The returned component
// holds all three, and the panel's button flips its startActing flag.
CutSceneActions& AddActors()
{
    AddBench("Stage bench", {6, 0, -16}, 0, "ACTION!");
    Object& troupe = NewObject("Troupe", {0, 0, -16});
    auto& actions = troupe.Add<CutSceneActions>();
    const Outfit outfits[] = {outfits::Gangster(), outfits::Mobster(), outfits::Officer()};
    for (int i = 0; i < 3; ++i) {
        Object& actor = troupe.AddChild("Actor", {-3.0f + 3.0f * static_cast<float>(i), 0, 0}, Euler(0, 180, 0));
        Animate(BuildFigure(actor, outfits[i]), Playing(clips::Walk()));
        actions.cSZorps.push_back({actor, 0.4f});
    }
    return actions;
}

// Stacks four crates, 0.95 apart, and joins each to the one beneath. The same component is the
// panel's measuring tool and the one whose removeFromGo its strip button calls.
CheckDistance& AddWobblyTower(Object& walker)
{
    Object& tower = NewObject("Wobbly tower", {9, 0, -6});
    auto& measure = tower.Add<CheckDistance>();
    measure.player = walker;
    measure.enemy = tower;
    // Off until the panel's button enables it, so no measuring goes on unasked.
    measure.SetEnabled(false);
    Ref<Body> below;
    for (int i = 0; i < 4; ++i) {
        Object& crate = NewLooseProp(LooseProp::Crate, {9, 0.95f * static_cast<float>(i), -6});
        crate.SetParent(tower);
        const Ref<Body> body = crate.Get<Body>();
        // Empty for the bottom crate, which has nothing to be fixed to and just stands on the
        // ground. Four crates therefore get three joints.
        if (below)
            crate.Add<FixedJoint>().Connect(*below);
        below = body;
    }
    return measure;
}

// Puts three cars 0.9 apart, at x -0.9, 0 and 0.9, and lists them in that order for the component
// that names them.
NameCars& AddToyCars()
{
    AddBench("Car park bench", {-6, 0, 12}, 180, "NAME THE CARS");
    Object& park = NewObject("Toy car park", {-6, 0.96f, 12});
    auto& names = park.Add<NameCars>();
    const std::pair<const char*, Color> cars[] = {{"Toy_Buggy", kRed}, {"Toy_Van", kSky}, {"Toy_Racer", kLime}};
    float x = -0.9f;
    for (const auto& [name, color] : cars) {
        MeshBuilder m;
        m.Paint(color).BevelBox({0, 0.12f, 0}, {0.3f, 0.16f, 0.6f}, 0.04f);
        m.Mirrored([&] { m.Paint(kRubber).Cylinder({0.15f, 0.06f, 0}, 0.06f, 0.45f, Along::Z); });
        names.cars.emplace_back(AttachMesh(park, name, m.Build(), {x, 0, 0}));
        x += 0.9f;
    }
    return names;
}

/// A gantry over the paving that says what the yard is for, with odds and ends about.
void AddWorkshopDressing()
{
    MeshBuilder m;
    m.Mirrored([&] { m.Paint(kYellow).Box({5.5f, 2.5f, 0}, {0.35f, 5, 0.35f}); });
    m.Paint(kNavy).BevelBox({0, 5.2f, 0}, {11.5f, 1.3f, 0.3f}, 0.08f);
    m.Paint(kYellow, Finish::Lamp).Text("DEVELOPERS' WORKSHOP", {0, 5.2f, 0.17f}, 0.6f, 11);
    // The same words turned half round for the back of the sign, so they read correctly from both
    // sides. Pop puts the builder's transform back.
    m.Push({}, {0, 180, 0}).Paint(kYellow, Finish::Lamp).Text("DEVELOPERS' WORKSHOP", {0, 5.2f, 0.17f}, 0.6f, 11).Pop();
    Object& gantry = NewObject("Workshop gantry", {0, 0, -4});
    ShowMesh(gantry, m.Build());
    // Only the posts are solid. A single box round the whole gantry would block the way through
    // beneath the sign.
    gantry.Add<BoxCollider>(Vec3{0.35f, 5, 0.35f}, Vec3{5.5f, 2.5f, 0});
    gantry.Add<BoxCollider>(Vec3{0.35f, 5, 0.35f}, Vec3{-5.5f, 2.5f, 0});
    for (const Vec3 cone : {Vec3{-12, 0, 4}, Vec3{-12, 0, 12}, Vec3{12, 0, 12}, Vec3{3, 0, -18}})
        NewLooseProp(LooseProp::Cone, cone);
    for (const Vec3 barrel : {Vec3{16, 0, 4}, Vec3{-3, 0, 14}})
        NewLooseProp(LooseProp::Barrel, barrel);
}

// Each toy must be built before this runs, as the buttons bind to its component. `speed` is an
// output: it is set to the new slider, which the caller needs for the plane.
void AddWorkshopPanel(ToolViews& views, MeshCombineTester& welder, CutSceneActions& actors, CheckDistance& measure,
                      NameCars& names, Slider*& speed)
{
    using namespace ui;
    Canvas& screen = AddScreen(NewObject("Workshop screen"), 1);
    Image& card = Card(screen, "Workshop", At(side::kBottomRight, {-24, 24}, {300, 560}));
    card.claim = Claim::Pointer;
    const Ref<Object> tools = Hidden(card);
    PushButton(screen, "Tools", At(side::kTopLeft, {24, -196}, {200, 48}), {.text = "Tools", .key = Key::F1},
               [tools] { tools->SetActive(!tools->IsActiveSelf()); });
    Stack& column = Column(card, "Tool list", At(side::kTop, {0, -16}, {270, 0}), 6);
    Text(column, "Workshop title", Sized(270, 30), "Workshop", 26, ui::kInk);
    // ToolViews already watches V each frame. If the button answered it too, one press would step
    // twice and skip a view.
    PushButton(column, "Next view", Sized(270, 40), {.text = "Next view", .key = Key::V}, Call(views, &ToolViews::Next))
        .key = Key::None; // The views read C themselves.
    PushButton(column, "Weld meshes", Sized(270, 40), {.text = "Weld the sculpture"},
               Call(welder, &MeshCombineTester::CombineMeshes));
    PushButton(column, "Action", Sized(270, 40), {.text = "Action!", .color = ui::kOrange},
               [actors = Ref<CutSceneActions>(actors)] { actors->startActing = !actors->startActing; });
    PushButton(column, "Measure", Sized(270, 40), {.text = "Measure the tower"},
               [measure = Ref<CheckDistance>(measure)] { measure->SetEnabled(!measure->IsEnabled()); });
    PushButton(column, "Strip tower", Sized(270, 40), {.text = "Strip the tower", .color = ui::kRed},
               Call(measure, &CheckDistance::removeFromGo));
    PushButton(column, "Name cars", Sized(270, 40), {.text = "Name the cars"}, [names = Ref<NameCars>(names)] {
        names->SetNamesandIds();
        names->SetID();
        names->RenameRagdoll();
    });
    speed = &SliderBar(column, "Plane speed", Sized(230, 28), {.max = 1, .lowerKey = Key::Z, .raiseKey = Key::X});
    Stack& resets = Row(column, "Plane resets", Sized(270, 40), 6);
    // The plane is built after the panel, so these two buttons have no plane to bind to. They
    // press VehicleDebug's virtual buttons instead.
    PushButton(resets, "Level plane", Sized(130, 40), {.text = "Level"},
               [] { PressVirtualButton(VehicleDebug::kResetRotation); });
    PushButton(resets, "Plane home", Sized(130, 40), {.text = "Home"},
               [] { PressVirtualButton(VehicleDebug::kResetPosition); });

    Object& stats = NewObject("Yard stats");
    auto& frames = stats.Add<PerformanceStats>();
    // This line is inside the card and is hidden with it. The console's text below belongs to the
    // screen, so it can be read while the card is closed.
    frames.fpsText = Text(column, "Frames", Sized(270, 26), "FPS:", 20, ui::kInk);
    PushButton(column, "Restart yard", Sized(270, 40), {.text = "Restart", .color = ui::kPurple},
               Call(frames, &PerformanceStats::Restart));
    auto& console = stats.Add<BuildConsole>();
    console.errotxt =
        Paragraph(screen, "Console", At(side::kTopLeft, {260, -14}, {680, 28}), "", 16, kWhite, side::kLeft);
    stats.Add<SlappyHands>();
    stats.Add<ScreenShot>();
}

} // namespace

// Keeps to the order the parts depend on. `speed` is null until AddWorkshopPanel fills it, so the
// plane, which dereferences it, has to come afterwards.
void AddWorkshop(Object& walker)
{
    Object& rigs = NewObject("Tool views");
    auto& views = rigs.Add<ToolViews>();
    Slider* speed = nullptr;
    MeshCombineTester& welder = AddJunkSculpture();
    CutSceneActions& actors = AddActors();
    CheckDistance& measure = AddWobblyTower(walker);
    NameCars& names = AddToyCars();
    AddWorkshopDressing();
    AddWorkshopPanel(views, welder, actors, measure, names, speed);
    // The order here is the order V steps through: walker, free camera, rover, plane. A braced
    // list is evaluated left to right, so the rigs are also built in that order.
    views.views = {{walker, {}}, {AddFreeCamera(), {}}, AddRover(), AddPaperPlane(*speed)};
}

} // namespace vex
