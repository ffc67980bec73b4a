/*
 * Builds the limp double that stands in for the player: a posed figure with ragdoll bodies, shock
 * sparks, knock sounds, pop-up numbers, a camera and a weapon mesh for each slot. The root is
 * switched off before anything is put on it and is still off at the end. The last steps hand the
 * pieces to PlayerRagdoll and PlayerController, which share one camera object.
 */
#include "content/templates/player_ragdoll.h"

#include "content/animations/people_clips.h"
#include "content/effects/effects.h"
#include "content/models/attach_mesh.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "content/models/weapons/weapon_models.h"
#include "content/scenes/gameplay/city_camera.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/render/blob_shadow.h"
#include "engine/ui/label.h"
#include "game/core/audio/mixer_groups.h"
#include "game/core/layers.h"
#include "game/player/character/player_controller.h"
#include "game/player/ragdoll/player_ragdoll.h"
#include "game/player/ragdoll/ragdoll_bones.h"
#include "game/player/ragdoll/ragdoll_collider.h"
#include "game/player/weapons/weapon_slots.h"

namespace vex {
namespace {

/// The ragdoll's root is put this far below the character.
constexpr Vec3 kRootToSoles{0, 1, 0};

/// It starts tipped over backwards, because from dead upright it would simply stay standing.
constexpr Vec3 kOffBalance{-28, 0, 9};

// The animator finds "Riser" by name, so that name must match in both tracks. In 1.2 seconds the
// number climbs 110 units; it swells from 0.3 to 1.25 of its size by 0.12 s, settles at full size
// by 0.25 s and shrinks to nothing over the last 0.2 s.
Object& MakeFloatingNumber()
{
    Object& number = NewTemplate("Floating number");
    number.Add<Widget>();
    Object& riser = number.AddChild("Riser");
    riser.Add<Widget>();
    auto& label = riser.AddChild("Amount").Add<Label>();
    label.size = {200, 60};
    label.fontSize = 46;
    label.color = palette::kLime;
    label.outline = 4;
    label.outlineColor = palette::kInk;

    const Clip rise =
        Clip::Once("Rise", 1.2f)
            .Move("Riser", {{0, {}}, {1.2f, {0, 110, 0}}})
            .Scale("Riser", {{0, Vec3(0.3f)}, {0.12f, Vec3(1.25f)}, {0.25f, kOne}, {1.0f, kOne}, {1.2f, Vec3(0)}});
    number.Add<Animator>(StateMachineBuilder().State(rise).Build()).usesRealTime = true;
    return number;
}

void AddShockEffect(Object& hips)
{
    Object& shock = hips.AddChild("Shock");
    ParticleSystem& sparks = effects::AddSparks(shock);
    sparks.emitter = Emitter::Sphere;
    sparks.radius = 0.6f;
    sparks.startColor = palette::kSky;
    sparks.duration = 0.1f;
    // Switching the object on is what starts the sparks, which is why it is left inactive below.
    sparks.loops = sparks.playsOnEnable = true;
    shock.SetActive(false);
}

// Hips, chest and head share one sound source, one canvas and one number template. The canvas is
// an object of its own, so it does not tumble with the figure.
void AddKnockEffects(Figure& figure)
{
    auto& thuds = figure.Owner().Add<SoundSource>();
    thuds.group = mixer::kWorld;
    Object& canvas = NewObject("Ragdoll numbers").Add<Canvas>().Owner();
    Object& number = MakeFloatingNumber();
    for (const Ref<Object>& bone : {figure.hips, figure.chest, figure.head}) {
        auto& knocks = bone->Add<RagdollCollider>();
        knocks.aud = thuds;
        knocks.ragdollCanvas = canvas;
        knocks.ragdollText = number;
    }
    figure.head->Add<RagdollBones>();
}

} // namespace

MeshRenderer& AddPlayerRagdoll(PlayerController& player)
{
    Object& root = NewObject("Player ragdoll");
    root.SetActive(false);
    Figure& figure = BuildFigure(root, outfits::Jack());
    AddRagdoll(figure, layer::kPlayerRagdoll);
    Strike(figure, stances::HandsUp());
    // The lift makes up for the root being placed lower than the character. It is added to the
    // hips' position after the stance has been struck.
    figure.hips->SetLocalPose(figure.hips->LocalPosition() + kRootToSoles, Euler(kOffBalance));
    figure.SetLimp(true);
    figure.hips->Add<BlobShadow>();
    AddShockEffect(*figure.hips);
    AddKnockEffects(figure);

    // Whatever wears the suit follows the character that is being played.
    const MaterialPtr suit = figure.body->material;
    // The suit is held in its own pointer because this loop replaces the body's material too;
    // comparing with the body directly would stop matching after that. Inactive parts must be
    // included, as the root is off.
    for (const Ref<MeshRenderer>& part : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (part->material == suit)
            part->material = player.playerMat;
    }

    auto& ragdoll = root.Add<PlayerRagdoll>();
    ragdoll.shockForce = 4.0f;
    ragdoll.cam = AddCityCamera(NewObject("Ragdoll camera")).Owner();
    ragdoll.cam->SetActive(false);
    // A weapon's index in the list is its slot number, so the order must be kept.
    for (int slot = 0; slot < kWeaponSlotCount; ++slot)
        ragdoll.weapons.emplace_back(AttachMesh(*figure.rightGrip, "Weapon", WeaponMesh(slot)))->SetActive(false);

    player.PlayerRagdoll = root;
    player.ragdollCam = ragdoll.cam;
    player.PlayerRoot = figure.bodies.front();
    return *figure.body;
}

} // namespace vex
