/*
 * Builds the people of the city in layers. BuildBody makes what they all share: figure, ragdoll,
 * animation, navigation, voice and ManAI. BuildPerson gives it a peaceful state machine and
 * BuildHunter a hostile one, while bystanders and gangsters refine a person. Each layer overwrites
 * fields set by the one below, so changes belong after the call that builds the body. The driver
 * and passenger at the end are still figures that skip all of this.
 */
#include "content/templates/people.h"

#include "content/animations/people_clips.h"
#include "content/models/attach_mesh.h"
#include "content/models/people/hand_props.h"
#include "content/models/people/humanoid.h"
#include "content/scenes/city/routes.h"
#include "engine/audio/sound_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "game/core/audio/mixer_groups.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/world/people/culler.h"

namespace vex {
namespace {

constexpr float kBodyRadius = 0.42f;
constexpr float kBodyHeight = 2.15f;
constexpr float kReachRadius = 2.4f;
constexpr float kVoiceRange = 30.0f;

constexpr float kAcceleration = 20.0f;

// Hands back the same object, so a part can be made, hidden and stored in one expression.
Object& Hidden(Object& object)
{
    object.SetActive(false);
    return object;
}

// Sits one unit above the root's origin, on the volume layer, and reports overlaps without
// blocking anybody.
Object& AddPlayerTrigger(Object& root, std::string name, float radius)
{
    Object& trigger = root.AddChild(std::move(name), kUp);
    trigger.SetLayer(layer::kVolume);
    trigger.Add<SphereCollider>(radius).SetTrigger(true);
    trigger.Add<PoliceTrigger>();
    return trigger;
}

void AddWeapons(ManAI& man, Figure& figure, Fighter fighter)
{
    const bool isOfficer = fighter == Fighter::Officer || fighter == Fighter::HeavyOfficer;
    man.bat = AttachMesh(*figure.rightGrip, "Bat", isOfficer ? hand_props::Baton() : hand_props::Bat());
    // A zombie has a bat too, but switched off, so man.bat can be used for every armed kind.
    man.bat->SetActive(fighter != Fighter::Zombie);
    man.pistol = Hidden(AttachMesh(*figure.rightGrip, "Pistol", hand_props::Pistol()));
    // The flash is a child of the pistol and hidden in its own right, so it shows only when both
    // are active.
    man.muzzle = Hidden(AttachMesh(*man.pistol, "Muzzle", hand_props::MuzzleFlash(), hand_props::kPistolMuzzle));
}

void AddAgent(Object& root, bool keepsToPavements)
{
    NavAgent& agent = root.Add<NavAgent>();
    // Clears the road's bit from the mask, so paths never cross that area. BuildBody asks for this
    // only for brawlers.
    agent.areas = keepsToPavements ? kAllAreas & ~AreaBit(area::kRoad) : kAllAreas;
    agent.acceleration = kAcceleration;
    // Starts switched off; nobody walks a path until the agent is enabled.
    agent.SetEnabled(false);
}

ManAI& BuildBody(Object& root, const Outfit& outfit, Fighter fighter, StateMachinePtr machine)
{
    root.tag = tag::kPerson;
    root.SetLayer(layer::kPerson);
    Figure& figure = BuildFigure(root, outfit);
    AddRagdoll(figure, layer::kRagdoll);
    Animate(figure, std::move(machine));
    AddAgent(root, fighter == Fighter::Brawler);
    // Centred at half its height, 1.075, so that it stands on the root's origin. As a trigger it
    // notices contact but does not push.
    root.Add<CapsuleCollider>(kBodyRadius, kBodyHeight, kUp * kBodyHeight / 2.0f).SetTrigger(true);
    SoundSource& voice = root.Add<SoundSource>();
    voice.isSpatial = true;
    voice.group = mixer::kWorld;
    voice.farDistance = kVoiceRange;
    // The shadow and the culler follow the hips, because a ragdoll can carry the body away from
    // its root.
    figure.hips->Add<BlobShadow>();
    figure.body->Owner().Add<Culler>().root = figure.hips;

    ManAI& man = root.Add<ManAI>();
    man.Randomise = false;
    man.rig = figure.hips;
    man.Eyes.assign(figure.eyes.begin(), figure.eyes.end());
    man.mouth = figure.mouth;
    // Stays inactive for peaceful people; BuildHunter switches it on.
    man.hitTrigger = Hidden(AddPlayerTrigger(root, "Reach", kReachRadius));
    // A brawler's bat, pistol and muzzle stay unset, so check them before use.
    if (fighter != Fighter::Brawler)
        AddWeapons(man, figure, fighter);
    return man;
}

} // namespace

ManAI& BuildPerson(Object& root, const Outfit& outfit, Fighter fighter)
{
    ManAI& man = BuildBody(root, outfit, fighter, PeacefulMachine(fighter));
    // Whoever the player walks into stumbles.
    if (fighter == Fighter::Brawler)
        AddPlayerTrigger(root, "Elbow room", kBodyRadius);
    return man;
}

ManAI& BuildBystander(Object& root, const Outfit& outfit, Fighter fighter)
{
    ManAI& man = BuildPerson(root, outfit, fighter);
    man.IsIdle = true;
    // Stops the walking only; the running speed is untouched, which lets a zombie stand idle and
    // still give chase.
    man.walkSpeed = 0.0f;
    return man;
}

ManAI& BuildHunter(Object& root, const Outfit& outfit, Fighter fighter)
{
    ManAI& man = BuildBody(root, outfit, fighter, HostileMachine(fighter));
    man.IsPolice = true;
    man.hitTrigger->SetActive(true);
    return man;
}

ManAI& BuildGangster(Object& root, const Outfit& outfit, int gangId, bool isArmed)
{
    // Asks for a thug because the bat is dereferenced below, and a brawler would have none.
    ManAI& man = BuildBystander(root, outfit, Fighter::Thug);
    man.IsGangsta = true;
    man.gangID = gangId;
    man.IsShooter = isArmed;
    // An armed gangster puts the bat away, but the pistol stays hidden for now.
    man.bat->SetActive(!isArmed);
    return man;
}

Object& OfficerTemplate()
{
    ManAI& officer = BuildHunter(NewTemplate("Officer"), outfits::Officer(), Fighter::Officer);
    officer.damage = 2; // So that two of them take longer to beat a player who stands still than to arrest him.
    return officer.Owner();
}

Object& HeavyOfficerTemplate()
{
    ManAI& officer = BuildHunter(NewTemplate("Heavy officer"), outfits::HeavyOfficer(), Fighter::HeavyOfficer);
    officer.health = 200;
    officer.runSpeed = 6.0f;
    return officer.Owner();
}

Object& ZombieTemplate()
{
    ManAI& zombie = BuildBystander(NewTemplate("Zombie"), outfits::Zombie(), Fighter::Zombie);
    zombie.IsGangsta = true;
    // Has to follow the build, which turns it off.
    zombie.Randomise = true;
    zombie.runSpeed = 4.5f;
    zombie.damage = 5;
    return zombie.Owner();
}

Object& DriverTemplate()
{
    Object& driver = NewTemplate("Timothy");
    // The pose is baked into the figure, so there is no ManAI, agent or animation to run for it.
    BuildStillFigure(driver, BakeFigure({.hair = Hair::Short}, stances::Driving()));
    return driver;
}

Object& PassengerTemplate()
{
    Object& passenger = NewTemplate("David");
    BuildStillFigure(passenger, BakeFigure({.hair = Hair::Short, .eyewear = Eyewear::Round}, stances::Sitting()));
    return passenger;
}

} // namespace vex
