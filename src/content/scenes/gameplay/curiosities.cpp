/*
 * Builds the oddities round the pier and the ghost in the zombies' yard. Each function stands
 * alone: it makes the meshes, tags and volumes and adds the component that brings the thing to
 * life. The cassette and its player are not joined by any reference here; the tape only carries a
 * tag, and the slot is a trigger volume. Several of the effects wait switched off or idle until
 * their component starts them.
 */
#include "content/scenes/gameplay/curiosities.h"

#include "content/animations/people_clips.h"
#include "content/effects/effects.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "content/scenes/city/places.h"
#include "content/sounds/music.h"
#include "content/templates/fixture.h"
#include "content/templates/loose_props.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/audio/mixer_groups.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/world/props/curiosities.h"
#include "game/world/props/turning.h"

namespace vex {
namespace {

using namespace palette;

/// The curiosities stand round the head of the pier; `offset` is from the Ferris wheel's boarding place.
Spot OnThePier(Vec3 offset, float turn = 0)
{
    return SpotOf(Place::FerrisWheel).Moved(offset, turn);
}

// The volume is a child placed at its own centre, so the collider needs no offset, and a component
// added to the result sits with the trigger.
Object& AddVolume(Object& parent, std::string name, Vec3 center, Vec3 size)
{
    Object& volume = parent.AddChild(std::move(name), center);
    volume.SetLayer(layer::kVolume);
    volume.Add<BoxCollider>(size).SetTrigger(true);
    return volume;
}

void AddCassette()
{
    constexpr Vec3 kSize{0.8f, 0.5f, 0.14f};
    MeshBuilder m;
    m.Paint(kCharcoal).Box({}, kSize).Paint(kPink).Box({0, 0.05f, 0}, {0.7f, 0.32f, 0.15f});
    m.Mirrored([&] { m.Paint(kSnow).Cylinder({0.17f, 0.02f, 0}, 0.07f, 0.16f, Along::Z, 8); });
    m.Paint(kInk).Text("MIX TAPE", {0, 0.155f, 0.08f}, 0.07f);

    // Half its height above the ground, so the case starts out resting on its edge instead of
    // sinking in or dropping.
    const Spot spot = OnThePier({-14, kSize.y / 2, -24}, 30);
    Object& cassette = NewObject("Cassette", spot.position, spot.Rotation());
    cassette.tag = tag::kLooseObject;
    cassette.SetLayer(layer::kLooseObject);
    ShowMesh(cassette, m.Build()).maxDistance = 80.0f;
    cassette.Add<Body>();
    cassette.Add<BoxCollider>(kSize);

    // Wholly inside the case, so that the player's probe finds the case and can grab it.
    Object& tape = cassette.AddChild("Tape");
    tape.tag = tag::kCassette;
    tape.Add<BoxCollider>(kSize * 0.7f);
    Object& party = tape.AddChild("Cassette party");
    // The notes and the song both play on enable, so switching this one object on starts the
    // party, and switching it off ends it.
    party.SetActive(false);
    ParticleSystem& notes = effects::AddMusicNotes(party);
    notes.loops = notes.playsOnEnable = true;
    auto& song = party.Add<SoundSource>();
    song.clip = sounds::DanceMusic();
    song.group = mixer::kWorld;
    song.loops = song.playsOnEnable = song.isSpatial = true;
    song.farDistance = 45.0f;
}

void AddCassettePlayer()
{
    MeshBuilder m;
    m.Paint(kPurple).BevelBox({0, 1.1f, 0}, {4.2f, 2.2f, 1}, 0.15f);
    m.Mirrored([&] {
        m.Paint(kSilver)
            .Cylinder({1.35f, 0.95f, 0.5f}, 0.62f, 0.08f, Along::Z, 14)
            .Paint(kInk)
            .Disc({1.35f, 0.95f, 0.55f}, 0.52f, Along::Z, 14);
        m.Paint(kSteel).Sphere({1.35f, 0.95f, 0.5f}, 0.18f).Rod({1.4f, 2.2f, 0}, {1.4f, 2.7f, 0}, 0.07f);
    });
    // The crossbar and the window lie across the middle, so they stay outside the mirrored part,
    // which would draw them twice.
    m.Rod({-1.45f, 2.7f, 0}, {1.45f, 2.7f, 0}, 0.09f).Paint(kInk).Panel({0, 1.1f, 0.51f}, {1, 0.7f});
    m.Paint(kYellow).Text("LOST: ONE TAPE", {0, 1.88f, 0.52f}, 0.26f);
    Object& player = NewFixture("Cassette player", OnThePier({-9, 0, 9}, 45), m.Build());
    // The cabinet's front is at 0.5 and the volume runs from 0.3 to 1.5, so a tape counts as soon
    // as it is held up to the front.
    AddVolume(player, "Cassette slot", {0, 1.2f, 0.9f}, {2, 2.4f, 1.2f}).Add<Secret>();
}

void AddCloneMachine()
{
    constexpr float kPadOffset = 3.4f;
    MeshBuilder m;
    m.Paint(kTeal).BevelBox({0, 1.3f, 0}, {2.6f, 2.6f, 1.4f}, 0.15f).Paint(kInk).Panel({0, 1.75f, 0.71f}, {2.2f, 1.2f});
    m.Paint(kLime, Finish::Unlit)
        .Text("COPY CAT", {0, 2.02f, 0.72f}, 0.34f, 2)
        .Text("PRESS K", {0, 1.5f, 0.72f}, 0.26f, 2);
    m.Paint(kRed).Cylinder({0, 0.7f, 0.72f}, 0.2f, 0.14f, Along::Z);
    auto& machine = NewFixture("Clone machine", OnThePier({13, 0, -18}, -90), m.Build());

    // Each pad is layered from its steel rim up to the lettering, 0.01 apart, so that no two
    // surfaces coincide. The lettering is tipped by 90 degrees to lie flat.
    const auto addPad = [&](const std::string& label, float x, Color color) -> Object& {
        m.Paint(kSteel)
            .Disc({0, 0.02f, 0}, 1.6f)
            .Paint(color, Finish::Unlit)
            .Disc({0, 0.03f, 0}, 1.4f, Along::Y, 12, 1.2f);
        m.Push({0, 0.04f, 0}, {-90, 0, 0}).Text(label, {}, 0.7f).Pop();
        return AttachMesh(machine, "Pad " + label, m.Build(), {x, 0, 1});
    };
    Object& input = addPad("IN", kPadOffset, kYellow);
    // The scanner stands on the IN pad and reaches from its surface to 3 above it.
    auto& copier = AddVolume(input, "Clone scanner", {0, 1.5f, 0}, {2.6f, 3, 2.6f}).Add<CloneMachine>();
    // People have no body of their own, and two colliders meet only if one has.
    copier.Owner().Add<Body>().SetKinematic(true);
    copier.objPos = input;
    // Copies appear 1.2 above the OUT pad, clear of its surface.
    copier.clonePos = addPad("OUT", -kPadOffset, kLime).AddChild("Clone point", kUp * 1.2f);
    // Leaves a cone on the IN pad, so there is something to copy from the start.
    NewLooseProp(LooseProp::Cone, input.Position());

    m.Paint(kSilver).Rod({}, {0, 0.5f, 0}, 0.06f).Push({0, 0.7f, 0}, {60, 0, 0}).Cone({}, 0.1f, 0.3f, 0.6f).Pop();
    AttachMesh(machine, "Dish", m.Build(), {0, 2.6f, 0}).Add<Rotate>().rotSpeed = 120.0f;
}

void AddBubbleBlower()
{
    MeshBuilder m;
    m.Paint(kOrange)
        .BevelBox({0, 0.3f, 0}, {0.9f, 0.6f, 0.9f}, 0.1f)
        .Paint(kYellow)
        .Cone({0, 0.55f, 0.45f}, 0.2f, 0.7f, 0.42f, Along::Z);
    const Spot spot = OnThePier({-12, 0, -13}, 180);
    Object& blower = NewFixture("Bubble blower", spot, m.Build());

    auto& bubbles = blower.AddChild("Bubbles", {0, 0.55f, 0.9f}).Add<ParticleSystem>();
    bubbles.loops = bubbles.playsOnEnable = true;
    bubbles.rate = 24.0f;
    bubbles.coneAngle = 9.0f;
    bubbles.speed = {4, 6};
    bubbles.lifetime = {0.9f, 1.3f};
    // With speeds of 4 to 6 and lives of 0.9 to 1.3 seconds, a bubble travels between 3.6 and 7.8
    // units if nothing stops it. At 24 a second, some 22 to 31 are in the air at once.
    bubbles.size = {0.15f, 0.4f};
    bubbles.shape = ParticleShape::Ring;
    bubbles.palette = {kSky, kRose, kSnow, kMint};
    // Bubbles collide with loose things only, and pass through the rest of the pier.
    bubbles.collisionMask = mask::kLooseThings;
    bubbles.Owner().Add<ssss>();
    // The ball lies 2.5 in front of the blower, 1.6 past the point where the bubbles start, and so
    // well within their reach.
    NewLooseProp(LooseProp::BeachBall, spot.Moved({0, 0, 2.5f}).position).name = "Blown ball";
}

void AddCutOuts()
{
    auto& manager = NewObject("Cut-outs").Add<BillboardManager>();
    // Changes sign after each figure: the officer stands at -6 and the shopkeeper at 6.
    float side = -1.0f;
    for (const Outfit& outfit : {outfits::Officer(), outfits::Shopkeeper()}) {
        const Spot spot = OnThePier({side * 6.0f, 0, 15});
        Object& cutOut = NewObject("Cut-out", spot.position, spot.Rotation());
        BuildStillFigure(cutOut, BakeFigure(outfit, stances::HandsOnHips()));
        // The first child is the figure that was just built. It is squashed to 8 percent of its
        // depth, while the stand added next stays round.
        cutOut.Child(0)->SetLocalScale({1, 1, 0.08f});
        AttachMesh(cutOut, "Stand", MeshBuilder().Paint(kWood).Cylinder({0, 0.04f, 0}, 0.55f, 0.08f).Build());
        // Has to follow the last child, because it sets the layer on the objects that are in the
        // tree at that moment.
        cutOut.SetLayerOfTree(layer::kCullNear);
        manager.billboards.emplace_back(cutOut);
        side = -side;
    }
}

/// It faces -Z, toward whoever it is put in front of.
MeshPtr GhostMesh()
{
    MeshBuilder m;
    m.Paint(kSnow, Finish::Unlit)
        .Lathe({0, -1, 0}, {{0, 0.15f}, {0.8f, 0}, {0.62f, 0.8f}, {0.6f, 1.5f}, {0.4f, 1.9f}, {0, 2.05f}});
    m.Mirrored([&] {
        m.Paint(kSnow, Finish::Unlit).TaperRod({0.5f, 0, 0}, {1.15f, 0.65f, -0.35f}, 0.22f, 0.08f);
        m.Paint(kInk).Ellipsoid({0.22f, 0.55f, -0.52f}, {0.12f, 0.18f, 0.1f});
    });
    return m.Ellipsoid({0, 0.08f, -0.55f}, {0.17f, 0.24f, 0.1f}).Build();
}

void AddGhost()
{
    constexpr float kRoaming = 16.0f;
    const Vec3 yard = SpotOf(Place::ZombieYard).position;
    Object& ghost = NewObject("Ghost");
    ghost.tag = tag::kSpooky;
    ghost.SetLayer(layer::kVolume);
    // The trigger is on the ghost itself, while the clips move only the sheet, so a lunge doesn't
    // carry the trigger along.
    ghost.Add<SphereCollider>(6.0f).SetTrigger(true);
    AttachMesh(ghost, "Sheet", GhostMesh()).SetLayer(layer::kDefault);

    // The clips find the sheet by its name, so it must match the child's.
    const Clip hover = Clip::Loop("Hover", 2).Move("Sheet", {{0, {}}, {1, kUp * 0.3f}, {2, {}}});
    // The sheet shoots 10.2 along -Z, the way it faces, in 0.4 seconds, then creeps another 0.4
    // until the end. Reset is called at 1.05, just before the clip runs out at 1.1 and gives way
    // to hovering.
    const Clip rush = Clip::Once("Rush", 1.1f)
                          .Move("Sheet", {{0, {}}, {0.4f, {0, 0.4f, -10.2f}}, {1.1f, {0, 0.4f, -10.6f}}})
                          .Event(1.05f, &JumpScare::Reset);
    auto& scare = ghost.Add<JumpScare>();
    // In the order lowest and highest X, then lowest and highest Z: a square 32 wide about the
    // yard.
    scare.boundXZ = {yard.x - kRoaming, yard.x + kRoaming, yard.z - kRoaming, yard.z + kRoaming};
    // The sheet's hem is 1 below its origin, so at this height it floats 0.4 above the ground.
    scare.yPos = yard.y + 1.4f;
    // The scare cuts in from any state without a blend, so the lunge comes with no warning.
    scare.anim = ghost.Add<Animator>(
        StateMachineBuilder().State(hover).State(rush).FromAny(When::Fired("Scare"), 0).Then("Hover", 0).Build());
}

} // namespace

void AddCuriosities()
{
    AddCassette();
    AddCassettePlayer();
    AddCloneMachine();
    AddBubbleBlower();
    AddCutOuts();
    AddGhost();
}

} // namespace vex
