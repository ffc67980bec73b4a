/*
 * Fills the city with people. PopulateCity creates the one AIManager and hands it the templates,
 * counts and points it needs for the walking crowd, then the Add functions place those with a post
 * of their own: loiterers, shopkeepers, party dancers, an ambush and a jogger. A single generator
 * with a fixed seed is passed through these calls in turn, so reordering them, or adding a draw to
 * one, changes the people made by those after it.
 */
#include "content/scenes/city/population.h"

#include "content/animations/people_clips.h"
#include "content/models/attach_mesh.h"
#include "content/models/palette.h"
#include "content/models/people/hand_props.h"
#include "content/models/people/humanoid.h"
#include "content/models/people/wardrobe.h"
#include "content/scenes/city/places.h"
#include "content/scenes/city/routes.h"
#include "content/templates/people.h"
#include "engine/math/random.h"
#include "engine/render/blob_shadow.h"
#include "game/core/layers.h"
#include "game/core/streaming/cullers.h"
#include "game/world/ai_manager.h"
#include "game/world/people/chibi.h"
#include "game/world/people/npc_walk.h"

namespace vex {
namespace {

constexpr std::uint64_t kSeed = 21;
constexpr int kCrowdSize = 160;

/// Above the crowd's size, so that pedestrians wake wherever the player comes upon them: after a fast drive the
/// streets would otherwise stay empty for minutes. Distance keeps about half of them switched off.
constexpr int kMostActivePeople = kCrowdSize + 1;

/// How far from a block's edge its loiterers stand: behind the trees and those who walk by.
constexpr float kLoiterInset = kLotOffset - 0.7f;
constexpr float kConversationGap = 1.7f;

/// The bat-and-pistol gang goes for the player on sight, so it waits far from town, on the road to the base.
constexpr Vec3 kAmbush = OnStreet(kCausewayX, -1300);
constexpr int kAmbushers = 4;

// A loiterer has exactly one of these, and AddLoiterer turns it into the flags that ManAI reads.
enum class Pastime { Waiting, Phoning, Sulking, Sitting, Dancing };

Object& NewObjectAt(std::string name, const Spot& spot)
{
    return NewObject(std::move(name), spot.position, spot.Rotation());
}

ManAI& AddLoiterer(const Spot& spot, Pastime pastime, const Outfit& outfit)
{
    ManAI& man = BuildBystander(NewObjectAt("Loiterer", spot), outfit);
    // Each flag is written from the one pastime, so no two of them can be on together, and waiting
    // leaves all of them off.
    man.UseMobile = pastime == Pastime::Phoning;
    man.Angry = pastime == Pastime::Sulking;
    man.SitNAim = pastime == Pastime::Sitting;
    man.danceId = pastime == Pastime::Dancing ? ManAI::kRandomDance : ManAI::kNoDance;
    if (man.UseMobile)
        AttachMesh(*man.Get<Figure>()->rightGrip, "Phone", hand_props::Phone());
    // Returned so that a caller can adjust the person afterwards, as AddParty does with the dance.
    return man;
}

/// How likely each side of a block is to have somebody standing on its pavement.
float BustleOf(const CityBlock& block)
{
    switch (block.district) {
    case District::Centre: return 0.9f;
    case District::SmallTown:
    case District::Beach: return 0.7f;
    case District::Suburb:
    case District::Park: return 0.5f;
    default: return 0.1f;
    }
}

void AddLoiterers(Rng& rng)
{
    // Repeated entries are weights: waiting and phoning come up two times in seven, the others
    // once each.
    constexpr std::array kPastimes{Pastime::Waiting, Pastime::Waiting, Pastime::Phoning, Pastime::Phoning,
                                   Pastime::Sulking, Pastime::Sitting, Pastime::Dancing};
    for (const CityBlock& block : CityBlocks()) {
        for (const Frontage& side : SidesOf(block.bounds.Inset(kLoiterInset))) {
            if (!rng.Chance(BustleOf(block)))
                continue;
            // Keeps to the middle 70 percent of the side, away from the corners.
            const Spot spot = side.middle.Moved({rng.Range(-0.35f, 0.35f) * side.length, 0, 0});
            const Pastime pastime = rng.Pick(kPastimes);
            // Waiting makes a pair in conversation. The first turns 90 to its right, the second
            // stands 1.7 along that way and turns back to face it, and half the time the second
            // one sulks.
            if (pastime == Pastime::Waiting) {
                AddLoiterer(spot.Moved({}, 90), pastime, outfits::Citizen(rng));
                AddLoiterer(spot.Moved(kRight * kConversationGap, -90), rng.Chance(0.5f) ? Pastime::Sulking : pastime,
                            outfits::Citizen(rng));
            } else {
                AddLoiterer(spot, pastime, outfits::Citizen(rng));
            }
        }
    }
}

/// A ring of dancers in silly hats, one for each dance given.
void AddParty(const Spot& middle, std::initializer_list<int> dances, Rng& rng)
{
    constexpr float kRadius = 3.5f;
    constexpr std::array kHats{Hat::Party, Hat::Headphones, Hat::BunnyEars, Hat::Cone, Hat::Viking, Hat::Crown};
    float bearing = 0.0f;
    for (const int dance : dances) {
        Outfit outfit = outfits::Citizen(rng);
        outfit.hat = rng.Pick(kHats);
        outfit.mouth = Mouth::Grin;
        // Advanced before each dancer is placed, so six dances give 60, 120 and so on up to 360.
        // An empty list never gets here, so there is no division by zero.
        bearing += 360.0f / static_cast<float>(dances.size());
        // Turning first and then stepping ahead puts the dancer on the ring, and the half turn
        // faces the middle. The dance given replaces the random one that AddLoiterer has set.
        AddLoiterer(middle.Moved({}, bearing).Moved(kForward * kRadius, 180), Pastime::Dancing, outfit).danceId = dance;
    }
}

ManAI& AddShopkeeper(Place place, const Outfit& outfit)
{
    ManAI& keeper = BuildPerson(NewObjectAt("Shopkeeper", SpotOf(place)), outfit);
    keeper.IsShopkeeper = true;
    // Without speed the keeper stays at the spot behind the counter.
    keeper.walkSpeed = 0.0f;
    return keeper;
}

void AddShopkeepers()
{
    Outfit gunsmith = outfits::Soldier();
    gunsmith.hat = Hat::Cowboy;
    gunsmith.beard = Beard::Full;
    gunsmith.eyewear = Eyewear::Patch;
    AddShopkeeper(Place::GunShopKeeper, gunsmith);
    AddShopkeeper(Place::GroceryKeeper, outfits::Shopkeeper());

    Outfit cook = outfits::Shopkeeper();
    cook.hat = Hat::Chef;
    cook.trim = palette::kRed;
    cook.mouth = Mouth::Frown;
    AddShopkeeper(Place::DinerKeeper, cook).Angry = true;
}

void AddAmbush()
{
    Object& hideout = NewObject("Ambush", kAmbush);
    // The culler is on the parent, so the four are handled as one group and not one by one.
    hideout.Add<ObjectCuller>().IsNPC = true;
    for (int i = 0; i < kAmbushers; ++i) {
        // Worked out around the origin because these are positions within the hideout. The four
        // stand 2 from its middle, a quarter turn apart, with their backs to each other.
        const Spot place = Spot{}.Moved({}, 90.0f * static_cast<float>(i)).Moved(kForward * 2.0f);
        ManAI& thug = BuildHunter(hideout.AddChild("Thug", place.position, place.Rotation()),
                                  i == 0 ? outfits::Mobster() : outfits::Gangster(), Fighter::Thug);
        thug.IsGangsta = true;
        thug.gangID = gang::kBatAndPistol;
        // Only the first is a shooter, and the same one wears the mobster's outfit.
        thug.IsShooter = i == 0;
        thug.damage = 6;
    }
}

void AddJogger(const Spot& start, Vec3 finish, Rng& rng)
{
    Outfit outfit = outfits::Citizen(rng);
    outfit.legwear = Legwear::Shorts;
    outfit.hat = Hat::Headphones;
    Object& jogger = NewObjectAt("Jogger", start);
    jogger.SetLayer(layer::kPerson);
    // The jogger is put together here from a bare figure, without the ManAI that the others get,
    // so the layer, shadow and running clip have to be added by hand.
    Figure& figure = BuildFigure(jogger, outfit);
    figure.body->Owner().Add<ChibiMaker>();
    Animate(figure, Playing(clips::Run()));
    jogger.Add<BlobShadow>();
    NPCWalk& walk = jogger.Add<NPCWalk>();
    walk.layerMask = mask::kScenery;
    // The goal is an object of its own and not a child of the jogger, as it would otherwise move
    // along and never be reached.
    walk.destination = NewObject("Jogger's goal", finish);
}

std::vector<Ref<Object>> AddWalkingPoints(Object& parent, Rng& rng)
{
    std::vector<Ref<Object>> points;
    for (const Vec3 position : WalkingPoints()) {
        // Shuffled, because newcomers take the first point that suits and would all come from one side.
        const int place = rng.Int(0, static_cast<int>(points.size()) + 1);
        points.insert(points.begin() + place, parent.AddChild("Walking point", position));
    }
    return points;
}

} // namespace

AIManager& PopulateCity()
{
    Rng rng(kSeed);
    Object& population = NewObject("Population");
    AIManager& manager = population.Add<AIManager>();
    manager.man = PedestrianTemplate();
    manager.popo = OfficerTemplate();
    manager.popoHeavy = HeavyOfficerTemplate();
    manager.zombie = ZombieTemplate();
    manager.timothy = DriverTemplate();
    manager.david = PassengerTemplate();
    manager.timothyClothes = outfits::CitizenSuits();
    manager.popoAnimController = HostileMachine(Fighter::Thug);
    manager.angryEyes = wardrobe::MeshOf(Eyes::Angry);
    manager.manCountAtStart = kCrowdSize;
    manager.maxManCount = kMostActivePeople;
    // Uses the generator before the loiterers do, so a change in the number of walking points also
    // changes how they turn out.
    manager.manTargets = AddWalkingPoints(population, rng);
    for (const Spot& corner : SpotsOf(Places::GangCorners))
        manager.gangPoints.emplace_back(population.AddChild("Gang corner", corner.position));

    AddLoiterers(rng);
    AddShopkeepers();
    AddParty(SpotOf(Place::Plaza), {1, 6, 11, ManAI::kDashersDance, 13, 14}, rng);
    AddParty(SpotOf(Place::Beach), {15, 2, ManAI::kDanceOnTheSpot, 3}, rng);
    AddAmbush();
    // The beach faces 90, so its local x runs towards -z. The jogger starts at z = -48, turned to
    // 180, and heads for z = -160.
    AddJogger(SpotOf(Place::Beach).Moved({8, 0, 0}, 90), SpotOf(Place::Beach).Moved({120, 0, 0}).position, rng);
    return manager;
}

} // namespace vex
