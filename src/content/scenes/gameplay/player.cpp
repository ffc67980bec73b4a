/*
 * Builds the player as a walking body with an eyes object, which carries the camera, look, sound,
 * shooter and grabber. It then hands these to the hub and the HUD, and only afterwards adds
 * weapons and the ragdoll. The selfie set-up reads the hub's player and shooter, so this has to
 * run before it.
 */
#include "content/scenes/gameplay/player.h"

#include "content/scenes/city/places.h"
#include "content/scenes/city_context.h"
#include "content/scenes/gameplay/city_camera.h"
#include "content/templates/first_person.h"
#include "content/templates/player_ragdoll.h"
#include "content/templates/weapons/weapon_rack.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/game_manager.h"
#include "game/core/hud/touch_controls.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/layers.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/grabber.h"
#include "game/player/look/look.h"
#include "game/player/weapons/shooter.h"

namespace vex {
namespace {

// In the frame of the eyes: slightly below the line of sight and 2.8 ahead, well inside the reach
// of 5.
constexpr Vec3 kHoldPoint{0, -0.1f, 2.8f};
constexpr int kArmsReach = 5;

Grabber& AddProbe(Object& eyes)
{
    auto& probe = eyes.Add<Grabber>();
    probe.grabDistance = kArmsReach;
    probe.grabLayer = mask::kProbe;
    probe.focusLayer = mask::kShot;
    return probe;
}

} // namespace

void AddPlayer(CityContext& city, UIManager& hud)
{
    const Spot start = SpotOf(Place::FirstStart);
    Object& body = NewObject("Player", start.position, start.Rotation());
    Object& eyes = BuildWalker(body);
    Camera& camera = AddCityCamera(eyes);
    camera.foregroundLayers = MaskOf(layer::kHeldItems);
    eyes.Add<Look>();
    eyes.Add<SoundSource>();

    auto& shooter = eyes.Add<Shooter>();
    shooter.layers = mask::kShot;
    shooter.rocketLayers = mask::kRocketLock;
    // The search includes inactive objects, so the touch controls are found even while they are
    // switched off.
    shooter.Firetouch = hud.FPSControls->GetInChildren<TouchControls>(Inactive::Include);

    auto& player = body.Add<PlayerController>();
    player.grabBody = eyes.AddChild("Hold point", kHoldPoint).Add<Body>();
    // Kinematic, so that the hold point follows the eyes and isn't pushed about by forces or
    // gravity.
    player.grabBody->SetKinematic(true);

    city.hub.player = player;
    city.hub.shooter = shooter;
    hud.grabber = AddProbe(eyes);
    hud.cam = camera;
    ArmPlayer(player, shooter, city.hub, hud);
    city.hub.playerDress = AddPlayerRagdoll(player);
}

} // namespace vex
