/*
 * Builds the quest manager with its randomizer and HUD on one root object, then the two givers,
 * each followed by its quests. A quest is made in two steps: AddQuest copies the written script
 * into a component on a child of the giver, and the caller then links the objects that the quest
 * needs through the returned reference. Gnomes, socks, trinkets, the parcel and its drop point are
 * all created inactive. Several links go by object name, so a renamed child or HUD part breaks its
 * lookup.
 */
#include "content/scenes/gameplay/side_quests.h"

#include "content/hud/city/parts.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/scenes/city/places.h"
#include "content/scenes/gameplay/waymarks.h"
#include "content/templates/loose_props.h"
#include "content/templates/people.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/world/props/turning.h"
#include "game/world/quests/quest.h"
#include "game/world/quests/quest_delivery.h"
#include "game/world/quests/quest_manager.h"
#include "game/world/quests/quest_randomizer.h"
#include "game/world/quests/quest_ui_manager.h"

namespace vex {
namespace {

using namespace palette;

// Half the side of the trigger box, which is therefore 1.8 wide and deep.
constexpr float kPickupRadius = 0.9f;
constexpr float kPickupHeight = 1.6f;
constexpr Vec3 kTalkView{0.7f, 1.75f, 2.6f}; ///< Where the dialogue camera stands, in front of the giver.
constexpr Vec3 kFace{0, 1.55f, 0};

/// What a quest's author writes.
struct QuestScript {
    std::string name;
    QuestType type = QuestType::Chat;
    int reward = 0;
    std::vector<std::string> dialogues;
    std::vector<std::string> dialoguesOnEnd;
    std::string questDescription;
    std::string taskCompletedDescription;
};

// The person and the quest component point at each other, so that either can be reached from the
// other. The outfit is the caller's, and Randomise is switched off.
QuestBoss& AddGiver(std::string name, Place place, const Outfit& outfit)
{
    const Spot spot = SpotOf(place);
    Object& body = NewObject(std::move(name), spot.position, spot.Rotation());
    ManAI& man = BuildBystander(body, outfit);
    man.Randomise = false;
    auto& boss = body.Add<QuestBoss>();
    boss.theBoss = man;
    man.myQuestBoss = boss;
    // AddQuest finds this child by its name, so the two strings must stay the same. The view hangs
    // below it, which lets the outer object serve as the dialogue camera's target at the giver's
    // own origin.
    Object& view = body.AddChild("Talk camera").AddChild("Talk view", kTalkView);
    // Looks back from the stand point to the face: the direction is (-0.7, -0.2, -2.6), so
    // slightly downwards and towards the giver.
    view.SetLocalRotation(LookRotation(kFace - kTalkView));
    return boss;
}

// The giver must come from AddGiver, whose talk camera is looked up here. Quests join the giver's
// list in the order of the calls. Fields that a script leaves out keep the defaults of
// QuestScript: no text, no reward, and Chat as the type.
Quest& AddQuest(QuestBoss& boss, QuestScript script)
{
    auto& quest = boss.Owner().AddChild(script.name).Add<Quest>();
    quest.type = script.type;
    quest.reward = script.reward;
    quest.dialogues = std::move(script.dialogues);
    quest.dialoguesOnEnd = std::move(script.dialoguesOnEnd);
    quest.questDescription = std::move(script.questDescription);
    quest.taskCompletedDescription = std::move(script.taskCompletedDescription);
    quest.questStartLocation = boss.Owner();
    quest.dlgCamTarget = boss.Owner().FindChild("Talk camera");
    boss.quests.emplace_back(quest);
    return quest;
}

/// Something that the player picks up by walking into it, hidden until a quest asks for it.
Object& NewPickup(std::string name, Vec3 base, MeshPtr mesh)
{
    Object& pickup = NewObject(std::move(name), base);
    pickup.SetLayer(layer::kVolume);
    // A box is centred on its position, so it is raised by half its height: 1.6 high and lifted by
    // 0.8, it stands exactly on the base point. As a trigger it reports contact without blocking
    // the player.
    pickup.Add<BoxCollider>(Vec3{2 * kPickupRadius, kPickupHeight, 2 * kPickupRadius}, kUp * (kPickupHeight / 2))
        .SetTrigger(true);
    // The mesh is a child with a layer of its own, apart from the trigger's. The sock quest finds
    // it by the name "Look" in order to disable it alone.
    AttachMesh(pickup, "Look", std::move(mesh)).SetLayer(layer::kCullNear);
    pickup.SetActive(false);
    return pickup;
}

// The tag and FetchObject are what set a fetchable apart from a plain pickup. Gnomes and trinkets
// are made this way; socks aren't, because they carry an ObjectDelivery instead.
Object& NewFetchable(std::string name, Vec3 base, MeshPtr mesh)
{
    Object& thing = NewPickup(std::move(name), base, std::move(mesh));
    thing.tag = tag::kQuestPickup;
    thing.Add<FetchObject>();
    return thing;
}

// The shapes are stacked upwards from the origin, which is put at the pickup's base point, so the
// gnome stands on the ground.
MeshPtr GnomeMesh()
{
    MeshBuilder m;
    m.Paint(kBlue).Cone({0, 0.3f, 0}, 0.28f, 0.6f, 0.16f).Paint(kPeach).Sphere({0, 0.72f, 0}, 0.17f);
    m.Paint(kSnow).Ellipsoid({0, 0.62f, 0.1f}, {0.16f, 0.18f, 0.1f}).Paint(kRed).Cone({0, 1.0f, 0}, 0.2f, 0.45f);
    return m.Build();
}

MeshPtr SockMesh(Color color)
{
    MeshBuilder m;
    m.Paint(color).Capsule({0, 0.9f, 0}, {0, 0.45f, 0}, 0.12f).Capsule({0, 0.45f, 0}, {0, 0.42f, 0.25f}, 0.12f);
    m.Paint(kSnow).Cylinder({0, 0.92f, 0}, 0.13f, 0.1f);
    // The washing line itself, 1.2 long and just above the sock, which hangs from it with the foot
    // pointing along z.
    m.Paint(kWood).Rod({-0.6f, 1.05f, 0}, {0.6f, 1.05f, 0}, 0.02f);
    return m.Build();
}

MeshPtr TickMesh()
{
    MeshBuilder m;
    // Two boxes in frames turned by 45 and -45 degrees about the same point form the long and the
    // short stroke. The Pop between them matters: without it the second turn would add to the
    // first. The paint stays in force for both strokes.
    m.Paint(kLime, Finish::Unlit).Push({0, 0.7f, 0}, {0, 0, 45}).Box({0.05f, 0.2f, 0}, {0.1f, 0.5f, 0.1f}).Pop();
    m.Push({0, 0.7f, 0}, {0, 0, -45}).Box({-0.2f, 0.1f, 0}, {0.1f, 0.25f, 0.1f}).Pop();
    return m.Build();
}

/// What a generated quest can ask for: name, look.
std::vector<std::pair<std::string, MeshPtr>> Trinkets()
{
    // Each trinket has a builder of its own, so no shape or paint carries over into the next. The
    // strings become the names of the objects.
    MeshBuilder duck;
    duck.Paint(kYellow).Ellipsoid({0, 0.3f, 0}, {0.25f, 0.2f, 0.32f}).Sphere({0, 0.58f, 0.18f}, 0.15f);
    duck.Paint(kOrange).Cone({0, 0.56f, 0.38f}, 0.06f, 0.14f, 0, Along::Z);
    MeshBuilder teapot;
    teapot.Paint(kPink).Sphere({0, 0.35f, 0}, 0.3f).Cylinder({0, 0.68f, 0}, 0.1f, 0.1f);
    teapot.Paint(kRose).Rod({0.25f, 0.3f, 0}, {0.5f, 0.55f, 0}, 0.05f).Torus({-0.3f, 0.38f, 0}, 0.12f, 0.03f, Along::Z);
    MeshBuilder trophy;
    trophy.Paint(kGold).Cylinder({0, 0.05f, 0}, 0.2f, 0.1f).Rod({0, 0.1f, 0}, {0, 0.45f, 0}, 0.05f);
    trophy.Cone({0, 0.65f, 0}, 0.28f, 0.4f, 0.1f).Torus({0.3f, 0.68f, 0}, 0.1f, 0.025f, Along::Z);
    MeshBuilder ball;
    ball.Paint(kLilac).Sphere({0, 0.35f, 0}, 0.32f, 12).Paint(kSnow).Torus({0, 0.35f, 0}, 0.32f, 0.03f, Along::X);
    return {{"rubber duck", duck.Build()},
            {"teapot", teapot.Build()},
            {"darts trophy", trophy.Build()},
            {"bowling ball", ball.Build()}};
}

/// The randomizer's places, by the hiding places of the city, in their order.
constexpr const char* kHidingPlaceNames[] = {
    "the west shore",     "behind the big wheel", "the south road", "the old graveyard road", "the far south",
    "the airfield fence", "the north end",        "the lake",       "behind the car studio",  "the east hills",
};

// Fills the pools that generated quests draw on: lines of talk, things to fetch and places to hide
// them. Both givers' odd jobs share this one randomizer, so a line here has to suit either of
// them.
QuestRandomizer& AddRandomizer(Object& parent)
{
    auto& randomizer = parent.Add<QuestRandomizer>();
    randomizer.greetings = {"Oh, it's you! Just the hero I needed.", "Psst. Over here. No, here.",
                            "You look like someone with free time and strong arms."};
    randomizer.reasons = {"Don't ask why. It's a long story with a short ending.",
                          "My cousin bet me twenty coins I'd never see it again.",
                          "It has great sentimental value. Also, it's mine."};
    randomizer.goodBye = {"You're a star. A small, sweaty star.", "Perfect! Now scram, before I find another job.",
                          "I knew I could count on you. Mostly."};
    // The trinkets all wait, inactive, at the first giver's spot; this isn't where they are
    // hidden.
    const Spot home = SpotOf(Place::FirstQuestGiver);
    for (auto& [name, mesh] : Trinkets()) {
        Object& trinket = NewFetchable(name, home.position, std::move(mesh));
        randomizer.objectsToFetch.emplace_back(trinket);
    }
    const std::vector<Spot> hidingPlaces = SpotsOf(Places::HidingPlaces);
    // Names and spots are paired by index and the shorter list ends the loop: with eight spots the
    // last two of the ten names go unused. Reordering the city's hiding places without the names
    // would send players to the wrong place. Positions are given as local ones, which fits because
    // the root is created without an offset.
    for (std::size_t i = 0; i < hidingPlaces.size() && i < std::size(kHidingPlaceNames); ++i)
        randomizer.places.emplace_back(parent.AddChild(kHidingPlaceNames[i], hidingPlaces[i].position));
    return randomizer;
}

// Adds one quest of each shape: a chat that needs no objects, a fetch with three targets, a
// delivery with a box and a goal, and a generated one.
void AddMaxsQuests(QuestBoss& max)
{
    AddQuest(max, {.name = "Max's pep talk",
                   .type = QuestType::Chat,
                   .reward = 50,
                   .dialogues = {"Hey, you! Yes, you with the face.",
                                 "I'm Max. I give people jobs. Well, I talk about giving people jobs.",
                                 "Here's fifty coins for listening. Come back when the phone rings."}});

    Quest& gnomes = AddQuest(
        max, {.name = "Max's gnomes",
              .type = QuestType::Fetch,
              .reward = 150,
              .dialogues = {"Somebody kidnapped my three garden gnomes.",
                            "They were last seen around the plaza, looking guilty.",
                            "<color='red'>Find all three gnomes</color>. Follow the colour: red is hot."},
              .dialoguesOnEnd = {"Gerald! Sprout! Mister Pointy!", "The family is whole again. Here's your money."},
              .questDescription = "Find Max's three gnomes near the plaza",
              .taskCompletedDescription = "Take the gnomes back to Max"});
    const Spot plaza = SpotOf(Place::Plaza);
    // The offsets follow the world's axes and ignore the plaza's rotation, unlike the Moved calls
    // below. They put the gnomes about 14, 16 and 20 from the centre.
    for (const Vec3 offset : {Vec3{12, 0, -8}, Vec3{-12, 0, -10}, Vec3{2, 0, -20}})
        gnomes.objectsToFetch.emplace_back(NewFetchable("Gnome", plaza.position + offset, GnomeMesh()));

    Quest& parcel =
        AddQuest(max, {.name = "Max's parcel",
                       .type = QuestType::FedEx,
                       .reward = 200,
                       .dialogues = {"This parcel must reach the foot of the lookout tower.",
                                     "What's inside? Nothing ticking. Probably.",
                                     "<color='red'>Carry the parcel to the glowing ring</color>."},
                       .dialoguesOnEnd = {"Delivered, and it didn't even explode!", "You'd make a fine postman."},
                       .questDescription = "Carry Max's parcel to the lookout tower",
                       .taskCompletedDescription = "Tell Max the parcel got there"});
    const Spot home = SpotOf(Place::FirstQuestGiver);
    // The box stands beside the giver, offset along the giver's own axes, so it keeps its side if
    // the giver is turned.
    Object& box = NewLooseProp(LooseProp::Carton, home.Moved({1.8f, 0, 1.2f}).position);
    box.name = "Max's parcel box";
    box.SetActive(false);
    Object& drop = NewObject("Parcel drop", SpotOf(Place::LookoutFoot).Moved({0, 0, -6}).position);
    AddBeam(drop, 0, kGold, 1.6f, 2.5f);
    drop.SetActive(false);
    // The delivery sits on the box and links all three parts: the box to carry, the place to bring
    // it to and the quest to report to. The quest in turn lists the box among the objects to
    // enable and has the drop as its goal.
    auto& delivery = box.Add<QuestDelivery>();
    delivery.destination = drop;
    delivery.objectToDeliver = box;
    delivery.myQuest = parcel;
    parcel.objectsToEnable.emplace_back(box);
    parcel.goalLocation = drop;

    // Only name, type and reward are fixed here. The flag marks the quest as generated, so its
    // texts and target are left empty for the randomizer.
    Quest& odd = AddQuest(max, {.name = "Max's odd job", .type = QuestType::Fetch, .reward = 120});
    odd.randomlyGenerated = true;
}

void AddVazuzsQuests(QuestBoss& vazuz)
{
    Quest& socks =
        AddQuest(vazuz, {.name = "Vazuz's socks",
                         .type = QuestType::Collect,
                         .reward = 180,
                         .dialogues = {"Psst. The wind took my three lucky socks off the line.",
                                       "Without them my luck is... average. I can't live like this.",
                                       "<color='red'>Collect the three socks</color> round the diner."},
                         .dialoguesOnEnd = {"My socks! They smell of victory.", "Take this. Don't spend it on socks."},
                         .questDescription = "Collect Vazuz's three lucky socks",
                         .taskCompletedDescription = "Bring the socks back to Vazuz"});
    const Spot diner = SpotOf(Place::Diner);
    const Color colors[] = {kRed, kLime, kSky};
    const Vec3 offsets[] = {{10, 0, 5}, {-10, 0, 6}, {3, 0, 9}};
    // Colour and offset are matched by index, so both arrays need an entry for each of the three
    // socks that the dialogue promises.
    for (int i = 0; i < 3; ++i) {
        Object& line = NewPickup("Sock line", diner.position + offsets[i], SockMesh(colors[i]));
        // Each sock reports to the quest through its own component, which knows the mesh to
        // disable and the tick that stands for a collected sock. The quest lists the whole line,
        // not just its mesh.
        auto& pickup = line.Add<ObjectDelivery>();
        pickup.myQuest = socks;
        pickup.OBJECTtOdISABLE = line.FindChild("Look");
        pickup.collectedObject = AttachMesh(line, "Collected", TickMesh());
        socks.objectsToFetch.emplace_back(line);
    }

    Quest& odd = AddQuest(vazuz, {.name = "Vazuz's odd job", .type = QuestType::Fetch, .reward = 140});
    odd.randomlyGenerated = true;
}

// The HUD must already contain "Offers" and "Mission", as both lookups are dereferenced at once.
// The component goes on the owner, next to the quest manager, while its widgets live in the HUD's
// tree.
QuestUIManager& AddQuestHud(UIManager& hud, Object& owner)
{
    using namespace ui;
    auto& questUi = owner.Add<QuestUIManager>();
    Object& offers = *hud.Owner().FindBelow("Offers");
    // The callback looks the manager up when the button is pressed, not when it is built, so it
    // captures nothing.
    questUi.showQuestBtn = AddOffer(offers, "Quest button", {Key::Return}, "Talk about the job",
                                    [] { QuestManager::Instance->ShowQuestDialogue(); });
    questUi.showQuestBtn->Get<Button>()->key = Key::Return;

    Object& mission = *hud.Owner().FindBelow("Mission");
    Image& lamp = Disc(mission, "Quest colour", At(side::kRight, {-18, 0}, {22, 22}), QuestUIManager::kCold);
    lamp.outline = 2.0f;
    questUi.questColorImg = lamp;
    Hidden(lamp);

    Image& box = Card(hud.Owner(), "Quest box", At(side::kBottom, {0, 200}, {560, 130}));
    // The buttons below take up 50 from the bottom edge (10 of margin and 40 of height), and the
    // inset of 56 keeps the text clear of them.
    questUi.txt_dlg = Paragraph(box, "Quest box text", Fill(20, 16, 20, 56), "", 22);
    PushButton(box, "Quest box next", At(side::kBottomLeft, {20, 10}, {150, 40}), {.text = "Next"},
               Call(questUi, &QuestUIManager::ShowNextDLG));
    PushButton(box, "Quest box accept", At(side::kBottomRight, {-20, 10}, {150, 40}),
               {.text = "Deal", .color = ui::kGreen}, Call(questUi, &QuestUIManager::AcceptQuest, true));
    questUi.dlgBox = Hidden(box);
    return questUi;
}

} // namespace

void AddSideQuests(UIManager& hud)
{
    Object& root = NewObject("Side quests");
    auto& manager = root.Add<QuestManager>();
    manager.questRandomizer = AddRandomizer(root);
    manager.questUI = AddQuestHud(hud, root);

    Outfit max = outfits::Shopkeeper();
    max.shirt = kOrange;
    max.top = Top::Checks;
    max.hat = Hat::Fedora;
    max.moustache = Moustache::Handlebar;
    // The giver must be in its slot before its quests are added, because the next line
    // dereferences the slot. Slots 0 and 1 are written by index, without growing the list.
    manager.questBosses[0] = AddGiver("Max", Place::FirstQuestGiver, max);
    AddMaxsQuests(*manager.questBosses[0]);

    Outfit vazuz = outfits::Mobster();
    vazuz.shirt = kPurple;
    vazuz.eyewear = Eyewear::Shades;
    vazuz.hat = Hat::Beanie;
    manager.questBosses[1] = AddGiver("Vazuz", Place::SecondQuestGiver, vazuz);
    AddVazuzsQuests(*manager.questBosses[1]);
}

} // namespace vex
