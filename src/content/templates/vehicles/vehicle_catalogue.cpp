/*
 * Defines the vehicles as one constant table, in which a row's position is its id, and turns names
 * and phone orders into those ids. Both kinds of lookup end in FindRow, which searches the table
 * by name, so the other lists here refer to vehicles by name and keep working when rows move.
 * BuildVehicleCatalogue walks the same table to make templates, and its result is indexed by the
 * same ids. The police vehicles and the trailer are rows outside the table, so they have no id and
 * are reached by reference or pointer. All the data is constant and nothing needs setting up
 * before a call.
 */
#include "content/templates/vehicles/vehicle_catalogue.h"

#include "content/models/vehicles/designs.h"
#include "game/vehicles/vehicle_parent.h"

#include <stdexcept>

namespace vex {
namespace {

using namespace designs;
using namespace palette;

// Rows hold only a span over these arrays, so the arrays must outlive every row, which static
// storage ensures. Order counts: PortraitOf shows a vehicle in its first paint, so a row with this
// palette is pictured in blue. Many rows share a palette, and an edit here changes the variants of
// them all.
constexpr std::array kFamily{kBlue, kRed, kTeal, kSnow, kGreen, kGold, kCoral, kSilver};
constexpr std::array kLoud{kRed, kOrange, kLime, kBlue, kYellow, kPink, kPurple, kTeal};
constexpr std::array kPastel{kMint, kRose, kSky, kButter, kLilac, kPeach};
constexpr std::array kSober{kMaroon, kNavy, kForest, kCharcoal, kCream, kSteel};
constexpr std::array kEarthy{kOlive, kTan, kForest, kRust};
constexpr std::array kWorks{kOrange, kYellow, kGreen, kBlue};
constexpr std::array kMetal{kSilver, kGold, kSteel, kRust};
constexpr std::array kSausage{kBrick, kRust};
// A single paint still needs an array, because a row takes a span of them. Such a vehicle has just
// one variant.
constexpr std::array kRedOnly{kRed};
constexpr std::array kYellowOnly{kYellow};
constexpr std::array kWhiteOnly{kSnow};
constexpr std::array kPurpleOnly{kPurple};
constexpr std::array kNavyOnly{kNavy};

// Must be declared before kRows, where Long Haul takes its address. Being outside that table, it
// gets no template from BuildVehicleCatalogue.
constexpr VehicleRow kSockTrailer{"Trailer", Trailer, handling::kTrailer, kLoud};
// In the trim, kBeacons is a flag to be combined with others. The child name
// vehicle_child::kBeacons is a different constant and needs its qualifier.
constexpr VehicleRow kPoliceCar{
    "Police Car", {kSaloon, kPoliceLivery | kBeacons | kBullBar}, handling::kSports, kNavyOnly, 300, Duty::Police};
constexpr VehicleRow kPoliceVan{
    "Police Van", {kOffRoader, kPoliceLivery | kBeacons | kBullBar}, handling::kOffRoad, kNavyOnly, 400, Duty::Police};

// A row's index is its id, so a row inserted or removed in the middle shifts every id after it,
// while one added at the end shifts none. The numbered comments mark each tenth row: Mud Flea is
// 0, Beach Bum 10 and Road Hog 84. Airplane gives only a name, so its look stays empty and
// IsGroundVehicle is false, yet it must remain to hold id 82. Names should be unique, since a
// lookup stops at the first match.
constexpr VehicleRow kRows[] = {
    // 0
    {"Mud Flea", DirtBike, handling::kMotorbike, kLoud, 300},
    {"Commuter", kSaloon, handling::kSaloon, kFamily, 150},
    {"Big Stomper", {kMonster, kLoadBed | kScoop}, handling::kMonster, kLoud, 900},
    {"Pipsqueak", kHatchback, handling::kRunabout, kLoud, 110},
    {"Long Weekend", {kEstate, kRoofRack}, handling::kSaloon, kFamily, 170},
    {"Gumdrop", {kBubble, kWhiteRoof}, handling::kRunabout, kPastel, 90},
    {"Chairman", kLuxury, handling::kSaloon, kSober, 320},
    {"Handyman", kVan, handling::kVan, kFamily, 160},
    {"Hay Day", {kPickup, kLoadBed}, handling::kOffRoad, kFamily, 200},
    {"School Run", {kOffRoader, kSpareWheel}, handling::kOffRoad, kSober, 280},
    // 10
    {"Beach Bum", {kCamper, kWhiteRoof | kSurfboard}, handling::kVan, kPastel, 190},
    {"Breezy", kRoadster, handling::kSports, kLoud, 380},
    {"Zippy", kCoupe, handling::kSports, kLoud, 340},
    {"Rumbler", {kMuscle, kStripes}, handling::kMuscle, kLoud, 420},
    {"Heavy Lifter", BoxLorry, handling::kHeavy, kFamily, 260},
    {"Espresso", Scooter, handling::kScooter, kPastel, 70},
    {"Boulevard", kCruiser, handling::kMuscle, kPastel, 360},
    {"Puddle Jumper", {kScout, kSpareWheel | kBullBar}, handling::kOffRoad, kEarthy, 240},
    {"Red Carpet", kLimousine, handling::kSaloon, kSober, 600},
    {"Hot Hatch", {kHatchback, kStripes | kWing}, handling::kSports, kLoud, 260},
    // 20
    {"Two-Tone", {kSaloon, kWhiteRoof}, handling::kSaloon, kPastel, 170},
    {"Hornet", RaceBike, handling::kMotorbike, kLoud, 380},
    {"Photo Finish", {kGrandTourer, kStripes | kWing | kRaceNumber}, handling::kRacer, kLoud, 800},
    {"Brain Freeze", IceCreamVan, handling::kVan, kPastel, 220},
    {"Custard Express", Tanker, handling::kHeavy, kLoud, 340},
    {"Sandbox", Tipper, handling::kHeavy, kWorks, 320},
    {"Long Haul", TractorUnit, handling::kHeavy, kLoud, 480, Duty::Private, &kSockTrailer},
    {"Nee-Naw", FireEngine, handling::kHeavy, kRedOnly, 420},
    {"Taxi", {kSaloon, kTaxiSign}, handling::kSports, kYellowOnly, 180, Duty::Taxi},
    {"Boo-Boo Bus", Ambulance, handling::kVan, kWhiteOnly, 300},
    // 30
    {"Turnip", FarmTractor, handling::kTrike, kWorks, 140},
    {"Cloud Nine", HoverCar, handling::kHover, kLoud, 950},
    {"Paper Cut", FoldedPickup, handling::kOffRoad, kLoud, 700},
    {"Shoebox", kMicroVan, handling::kRunabout, kPastel, 100},
    {"Dune Bug", DuneBuggy, handling::kOffRoad, kLoud, 330},
    {"Great-Grandad", Vintage, handling::kRunabout, kSober, 520},
    {"Thunderclap", {kMuscle, kStripes | kWing}, handling::kMuscle, kLoud, 480},
    {"Woolly GT", {kSupercar, kStripes | kWing}, handling::kRacer, kPastel, 880},
    {"Doorstop", kSupercar, handling::kRacer, kLoud, 850},
    {"Up And Over", RampCar, handling::kSports, kLoud, 560},
    // 40
    {"Show-Off", {kGrandTourer, kWhiteRoof | kWing}, handling::kRacer, kLoud, 990},
    {"Tiddler", Kart, handling::kKart, kLoud, 120},
    {"Four Paws", Quad, handling::kKart, kLoud, 180},
    {"Plank", Skateboard, handling::kToy, kLoud, 40},
    {"Loud Neighbour", {kMuscle, kScoop | kFlames}, handling::kMuscle, kSober, 520},
    {"Clockwork", ClockworkCoupe, handling::kSports, kMetal, 880},
    {"Ten Speed", Bicycle, handling::kBicycle, kLoud, 50},
    {"Pole Position", Formula, handling::kRacer, kLoud, 1000},
    {"Overtime", OfficeChair, handling::kToy, kFamily, 30},
    {"Plum Crusher", {kMonster, kLoadBed | kBullBar | kStripes}, handling::kMonster, kPurpleOnly, 900},
    // 50
    {"Jingle", Sleigh, handling::kHover, kRedOnly, 700},
    {"Hot Pot", CookingPot, handling::kKart, kMetal, 80},
    {"Mall Cop", StandingScooter, handling::kToy, kFamily, 90},
    {"Tuk-Tuk", Rickshaw, handling::kTrike, kLoud, 110},
    {"Peacekeeper", Tank, handling::kTank, kEarthy, 1500},
    {"Boot Camp", ArmyLorry, handling::kHeavy, kEarthy, 360},
    {"Hot Slice", PizzaSaloon, handling::kSports, kLoud, 260},
    {"Silver Spoon", {kCoupe, kWing}, handling::kRacer, kMetal, 720},
    {"Rub-a-Dub", Bathtub, handling::kKart, kPastel, 70},
    {"Couch Potato", Sofa, handling::kKart, kFamily, 60},
    // 60
    {"Quackers", Duck, handling::kKart, kYellowOnly, 150},
    {"Frank", HotDog, handling::kSaloon, kSausage, 210},
    {"Taxi Deluxe", {kLuxury, kTaxiSign}, handling::kSports, kYellowOnly, 240, Duty::Taxi},
    {"Visitor", Saucer, handling::kHover, kMetal, 1200},
    {"Tumbler", CementMixer, handling::kHeavy, kWorks, 330},
    {"Homework", SchoolBus, handling::kHeavy, kYellowOnly, 300},
    {"Top Deck", DoubleDecker, handling::kHeavy, kRedOnly, 450},
    {"Wagon Ho", kEstate, handling::kSaloon, kSober, 160},
    {"Surf's Up", {kEstate, kWhiteRoof | kSurfboard}, handling::kSaloon, kPastel, 190},
    {"Safari", {kOffRoader, kRoofRack | kBullBar | kSpareWheel}, handling::kOffRoad, kEarthy, 340},
    // 70
    {"Rally Rat", {kHatchback, kRaceNumber | kWing | kWhiteRoof}, handling::kSports, kLoud, 330},
    {"Angry Gumdrop", {kBubble, kStripes | kWing}, handling::kSports, kLoud, 210},
    {"Midlife", {kRoadster, kStripes | kRaceNumber}, handling::kSports, kSober, 440},
    {"Low Rider", {kCruiser, kFlames}, handling::kMuscle, kSober, 460},
    {"Ranch Hand", {kPickup, kLoadBed | kBullBar | kWhiteRoof}, handling::kOffRoad, kEarthy, 240},
    {"Roadie", {kVan, kFlames | kRoofRack}, handling::kVan, kSober, 200},
    {"Flower Power", {kCamper, kWhiteRoof | kRoofRack}, handling::kVan, kLoud, 210},
    {"Continental", kGrandTourer, handling::kSports, kSober, 640},
    {"Holiday", {kSaloon, kRoofRack}, handling::kSaloon, kFamily, 160},
    {"Sleeper", {kLuxury, kScoop | kWing}, handling::kMuscle, kSober, 430},
    // 80
    {"Lunchbox", {kMicroVan, kWhiteRoof | kRoofRack}, handling::kRunabout, kLoud, 120},
    {"Stag Night", {kLimousine, kWhiteRoof | kFlames}, handling::kSaloon, kPastel, 650},
    {"Airplane"},
    {"City Bus", Bus, handling::kHeavy, kLoud, 400},
    {"Road Hog", HeavyBike, handling::kMotorbike, kSober, 450},
};

/// In the order of VehicleOrder.
constexpr std::string_view kOrders[] = {
    "Shoebox",     "Dune Bug", "Great-Grandad", "Thunderclap",   "Woolly GT", "Doorstop",
    "Up And Over", "Show-Off", "Tiddler",       "Four Paws",     "Plank",     "Loud Neighbour",
    "Clockwork",   "Mud Flea", "Ten Speed",     "Pole Position", "Overtime",  "Plum Crusher",
    "Jingle",      "Hot Pot",  "Mall Cop",      "Tuk-Tuk",
};
// Catches an order added to the enum's end without a name here, or the reverse: TukTuk is 21, so
// there must be 22 names. It compares only the count, so two names in swapped places would still
// compile and deliver the wrong vehicles.
static_assert(std::size(kOrders) == static_cast<std::size_t>(VehicleOrder::TukTuk) + 1);

// The match is exact, including case and punctuation. In a constant expression the throw becomes a
// compile error, while in a call at run time it is an ordinary exception.
constexpr int FindRow(std::string_view name)
{
    const auto* row = std::ranges::find(kRows, name, &VehicleRow::name);
    if (row == std::end(kRows))
        throw std::invalid_argument("No such vehicle");
    // The distance from the start of the table is the id: Commuter is the second row and gives 1.
    return static_cast<int>(row - kRows);
}

// Worked out at compile time, so a misspelt or removed name stops the build. The values are ids
// and not positions in this list: the first is 1 for Commuter, and the last is 33 for Shoebox.
constexpr std::array kEveryday{
    FindRow("Commuter"),  FindRow("Pipsqueak"), FindRow("Long Weekend"), FindRow("Gumdrop"),
    FindRow("Chairman"),  FindRow("Handyman"),  FindRow("Hay Day"),      FindRow("School Run"),
    FindRow("Beach Bum"), FindRow("Breezy"),    FindRow("Zippy"),        FindRow("Rumbler"),
    FindRow("Boulevard"), FindRow("Two-Tone"),  FindRow("Brain Freeze"), FindRow("Shoebox"),
};

} // namespace

// Includes the airplane's row, so check IsGroundVehicle before using a row's look. The span stays
// valid for the whole run.
std::span<const VehicleRow> VehicleCatalogue()
{
    return kRows;
}

int IdOf(VehicleOrder order)
{
    // The order indexes kOrders directly, so it must be one of the enumerators. Sanchez is 13,
    // which names Mud Flea and gives id 0. The name is looked up at run time, so one that kRows
    // lacks throws here and does not stop the build.
    return FindRow(kOrders[static_cast<std::size_t>(order)]);
}

int IdOf(std::string_view name)
{
    return FindRow(name);
}

std::span<const int> EverydayVehicles()
{
    return kEveryday;
}

// This row has no id: looking up its name with IdOf throws, and BuildVehicleCatalogue makes no
// template of it.
const VehicleRow& PoliceCar()
{
    return kPoliceCar;
}

const VehicleRow& PoliceVan()
{
    return kPoliceVan;
}

std::vector<Ref<Object>> BuildVehicleCatalogue()
{
    // Sized for every row at once, so that a skipped row leaves an empty reference and later
    // templates keep their places.
    std::vector<Ref<Object>> templates(std::size(kRows));
    for (int id = 0; id < std::ssize(kRows); ++id) {
        // Skips id 82, the airplane, which has neither a shape nor a drawing to build from.
        // Callers must expect the empty entry there.
        if (!kRows[id].IsGroundVehicle())
            continue;
        VehicleParent& vehicle = BuildVehicle(kRows[id]);
        // Gives the vehicle the same number as its place in the result, so that its row can be
        // found again from the id.
        vehicle.id = id;
        templates[id] = vehicle.Owner();
    }
    return templates;
}

} // namespace vex
