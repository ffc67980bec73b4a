/*
 * Puts together the test yard: the grounds, a walker with a camera, falling crates and dummies, a
 * patrolling watchman, a campfire, the screen, the workshop and the vehicles. BuildYard makes the
 * objects once, and small components then keep them going by timers and frame updates. The
 * walker's Look is made early because the camera car and the vehicle menu both switch it off while
 * their own cameras are in use.
 */
#include "content/scenes/yard/yard.h"

#include "content/animations/people_clips.h"
#include "content/effects/effects.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "content/scenes/yard/yard_cameras.h"
#include "content/scenes/yard/yard_grounds.h"
#include "content/scenes/yard/yard_panel.h"
#include "content/scenes/yard/yard_vehicle_menu.h"
#include "content/scenes/yard/yard_workshop.h"
#include "content/sounds/music.h"
#include "content/templates/first_person.h"
#include "content/templates/loose_props.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/quality.h"
#include "game/core/layers.h"
#include "game/core/state/loader.h"
#include "game/player/capture/mouse_capture.h"
#include "game/player/look/look.h"

namespace vex {
namespace {

// Sets the state shared beyond this scene, such as the loading flag, the hour and the mouse, when
// the scene starts and not while it is being built.
class YardKeeper : public Component {
public:
    void OnStart() override
    {
        Loader::Instance->IsLoading = false;
        TheEnvironment().SetHour(10.0f);
        TheQuality().hasShadows = true;
        MouseCapture::EnableMouseCaptureGameScene();
        LogInfo("The yard is open");
    }
};

/// Walks to and fro between two points.
class Patrol : public Component {
public:
    // The first is the current goal. The two swap on arrival, so the other end becomes the goal.
    std::array<Vec3, 2> ends;

    // Sets a goal on arrival, or when the agent has no path, and otherwise leaves the agent alone.
    // The watchman starts 10 from his first goal without a path, so he is sent there; once within
    // 0.5 of it, he is sent back. The yard's wall crosses the straight line between his ends, so
    // he needs the navigation geometry to get round it.
    void OnFrame() override
    {
        NavAgent& agent = *Get<NavAgent>();
        if (Distance(Position(), ends[0]) < 0.5f)
            std::swap(ends[0], ends[1]);
        else if (agent.HasPath())
            return;
        agent.SetDestination(ends[0]);
    }
};

/// Drops a copy of `original` from its own place again and again, and clears the old ones away.
class Dropper : public Component {
public:
    Ref<Object> original;
    float period = 2.0f; ///< Seconds.
    int mostAtOnce = 1;

    void OnStart() override { Every(0.0f, period, &Dropper::Drop); }

private:
    void Drop()
    {
        // The random offset and turn keep the copies from falling in one neat column.
        Object& copy = Clone(*original, Position() + Random().InSphere(), Random().Rotation());
        // AddDropper has switched the original off, so the copy has to be switched on.
        copy.SetActive(true);
        // A life of period times count holds the number down: crates come every 1.5 seconds and
        // last 21, so about 14 lie about at once.
        Destroy(copy, period * static_cast<float>(mostAtOnce));
    }
};

void AddDropper(Object& original, Vec3 from, float period, int mostAtOnce)
{
    // The original stays in the scene, hidden, because the dropper goes on cloning it.
    original.SetActive(false);
    auto& dropper = NewObject(original.name + " dropper", from).Add<Dropper>();
    dropper.original = original;
    dropper.period = period;
    dropper.mostAtOnce = mostAtOnce;
}

Object& MakeDummy()
{
    Object& dummy = NewObject("Dummy");
    Figure& figure =
        BuildFigure(dummy, {.skin = palette::kYellow, .shirt = palette::kOrange, .trousers = palette::kOrange});
    AddRagdoll(figure, layer::kRagdoll);
    figure.SetLimp(true);
    return dummy;
}

void AddWatchman()
{
    Object& watchman = NewObject("Watchman", {8, 0, -2});
    Animate(BuildFigure(watchman, outfits::Officer()), Playing(clips::Walk()));
    watchman.Add<NavAgent>().speed = clips::kWalkPace;
    watchman.Add<Patrol>().ends = {Vec3(8, 0, 8), Vec3(8, 0, -2)};
}

void AddCampfire()
{
    MeshBuilder logs;
    for (float yaw = 0; yaw < 360; yaw += 40) {
        // The turn pushed here also covers the log on the next line, which pops it. Nine stones
        // and nine leaning logs go round, 40 degrees apart.
        logs.Push({}, {0, yaw, 0}).Paint(palette::kGrey).Ellipsoid({0, 0.1f, 1}, {0.32f, 0.22f, 0.25f}, 6);
        logs.Paint(palette::kBrown).Rod({0, 0.05f, 0.7f}, {0, 0.55f, 0.1f}, 0.08f).Pop();
    }
    Object& fire = NewObject("Campfire", {4, 0, -5});
    ShowMesh(fire, logs.Build());
    effects::AddFire(fire).Owner().SetLocalScale(Vec3(0.6f));
    effects::AddSmoke(fire).Owner().SetLocalScale(Vec3(0.5f));

    auto& banjo = fire.Add<SoundSource>();
    banjo.clip = sounds::FolkMusic();
    banjo.loops = banjo.playsOnEnable = banjo.isSpatial = true;
    banjo.volume = 0.6f;
}

} // namespace

void BuildYard()
{
    NewObject("Yard keeper").Add<YardKeeper>();
    AddYardGrounds();

    Object& eyes = BuildWalker(NewObject("Walker", {0, 0, -13}));
    eyes.Add<Camera>();
    Look& look = eyes.Add<Look>();

    AddDropper(NewLooseProp(LooseProp::Crate, {}), {1, 9, 5}, 1.5f, 14);
    AddDropper(MakeDummy(), {-2.5f, 5, -3}, 8.0f, 2);
    AddWatchman();
    AddCampfire();
    AddYardPanel();
    // The workshop gets the walker's root, while the two calls after it get the Look on the eyes.
    AddWorkshop(eyes.Root());
    AddCameraCar(look);
    AddVehicleMenu(look);
}

} // namespace vex
