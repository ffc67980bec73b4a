/*
 * Sets up the lemonade stand under an inactive root, with a jug, glasses, ingredients, a seller, a
 * camera and buttons. LemonadeBlitz gets the juice, the hidden glasses and the ingredient objects,
 * and the buttons call its AddIngredient, ServeDrink and DiscardDrink. The component has to exist
 * before AddCounterTop runs, because its maxGlasses decides how many glasses are made.
 */
#include "content/animations/people_clips.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "content/scenes/city/places.h"
#include "content/scenes/gameplay/mini_games/mini_game_kit.h"
#include "content/scenes/gameplay/mini_games/mini_games.h"
#include "game/core/audio/audio_manager.h"
#include "game/world/minigames/lemonade_blitz.h"

namespace vex {
namespace {

using namespace palette;

constexpr float kCounterTop = 1.0f;
constexpr float kCounterFront = 0.9f; ///< Where things stand on the counter.
constexpr float kJugHeight = 0.42f;
constexpr Color kLemonade = Color::Hex(0xFFE45C);

MeshPtr JugMesh()
{
    MeshBuilder m;
    // A wire jug, so that the juice shows through.
    m.Paint(kSky, Finish::Glossy).Cylinder({0, 0.01f, 0}, 0.17f, 0.02f, Along::Y, 12);
    m.Torus({0, kJugHeight, 0}, 0.165f, 0.012f, Along::Y, 12, 3);
    // Six uprights, 60 degrees apart, join the base to the rim. They stand at 0.165, outside the
    // juice's radius of 0.145.
    for (int i = 0; i < 6; ++i) {
        const Vec3 out = Euler(0, 60.0f * static_cast<float>(i), 0) * Vec3{0, 0, 0.165f};
        m.Rod(out, out + kUp * kJugHeight, 0.008f, 3);
    }
    m.Paint(kSnow).Torus({0.19f, kJugHeight * 0.55f, 0}, 0.08f, 0.02f, Along::Z, 8, 3);
    return m.Build();
}

/// Along its own +Z, so that scaling z fills it up.
MeshPtr JuiceMesh()
{
    // Centred at 0.45 of the jug's height and 0.9 of it long, so the juice begins at z = 0: a
    // smaller z scale lowers the top and leaves the bottom in place. Full, it reaches 0.378 in a
    // jug of 0.42; at half scale, 0.189.
    MeshBuilder m;
    m.Paint(kLemonade, Finish::Glossy).Cylinder({0, 0, kJugHeight * 0.45f}, 0.145f, kJugHeight * 0.9f, Along::Z, 12);
    return m.Build();
}

MeshPtr GlassMesh()
{
    MeshBuilder m;
    // The drink runs from 0.01 to 0.21, below the rim at 0.26. The glass itself is just a rim and
    // a base, so nothing covers the drink.
    m.Paint(kLemonade, Finish::Glossy).Cylinder({0, 0.11f, 0}, 0.075f, 0.2f, Along::Y, 10);
    m.Paint(kSky, Finish::Glossy).Torus({0, 0.26f, 0}, 0.08f, 0.008f, Along::Y, 10, 3).Disc({0, 0.005f, 0}, 0.08f);
    m.Paint(kLime)
        .Disc({0.05f, 0.24f, 0}, 0.05f, Along::Z, 8)
        .Paint(kPink)
        .Rod({-0.02f, 0.1f, 0}, {-0.05f, 0.36f, 0}, 0.01f, 3);
    return m.Build();
}

struct Ingredient {
    // Names the object on the counter and, after "Add ", the button's widget; the words on the
    // button come from the next field.
    const char* name;
    const char* button;
    Key key;
    MeshPtr mesh;
};

// Called by both AddCounterTop and AddButtons, and builds new meshes each time. The order matters:
// a place in this list is the index passed to AddIngredient and also the place in
// stand.ingredients.
std::vector<Ingredient> Ingredients()
{
    MeshBuilder lemons;
    for (int i = 0; i < 3; ++i)
        lemons.Paint(kYellow).Ellipsoid({0.11f * static_cast<float>(i) - 0.11f, 0.06f, 0}, {0.07f, 0.055f, 0.055f}, 6);
    MeshBuilder sugar;
    sugar.Paint(kSnow).Block({}, {0.2f, 0.26f, 0.14f}).Paint(kRed).Text("SUGAR", {0, 0.14f, 0.075f}, 0.05f, 0.18f);
    MeshBuilder ice;
    ice.Paint(kSteel).Cylinder({0, 0.09f, 0}, 0.12f, 0.18f, Along::Y, 10).Paint(kSky, Finish::Glossy);
    for (int i = 0; i < 3; ++i)
        ice.Box({0.06f * static_cast<float>(i) - 0.06f, 0.2f, 0}, Vec3{0.05f});
    return {{"Lemon", "Lemon", Key::Digit1, lemons.Build()},
            {"Sugar", "Sugar", Key::Digit2, sugar.Build()},
            {"Ice", "Ice", Key::Digit3, ice.Build()}};
}

void AddCounterTop(LemonadeBlitz& stand, Object& root)
{
    Object& jug = AttachMesh(root, "Jug", JugMesh(), {-1.2f, kCounterTop, kCounterFront});
    // The pitch of -90 turns the juice's +Z upward, so its z scale becomes the level in the jug.
    // As the jug's child it needs just the 0.01 that lifts it off the bottom.
    stand.jugJuice = AttachMesh(jug, "Juice", JuiceMesh(), {0, 0.01f, 0}, Euler(-90, 0, 0));
    static const MeshPtr glass = GlassMesh();
    // The glasses are made up front and hidden. Three of them stand at x = 0.1, 0.48 and 0.86; a
    // fourth, at 1.24, would come in among the ingredients, which start at 1.15.
    for (int i = 0; i < stand.maxGlasses; ++i)
        stand.glasses.emplace_back(ui::Hidden(
            AttachMesh(root, "Glass", glass, {0.1f + 0.38f * static_cast<float>(i), kCounterTop, kCounterFront})));
    float x = 1.15f;
    for (const Ingredient& ingredient : Ingredients()) {
        stand.ingredients.emplace_back(AttachMesh(root, ingredient.name, ingredient.mesh, {x, kCounterTop, 0.75f}));
        x += 0.3f;
    }
}

void AddSeller(Object& root)
{
    Object& body = root.AddChild("Lemonade seller", {0, 0, -0.1f});
    Outfit outfit = outfits::Shopkeeper();
    outfit.shirt = kYellow;
    outfit.top = Top::Apron;
    Figure& figure = BuildFigure(body, outfit);
    // With no moves given, the machine is a single held pose.
    Animate(figure, mini_game::Moves(stances::HandsOnHips(), {}).Build());
}

void AddButtons(LemonadeBlitz& stand, Widget& screen)
{
    using namespace ui;
    Stack& row = Row(screen, "Lemonade buttons", At(side::kBottom, {0, 50}, {0, 60}), 16);
    // Keeps step with the list, so 0 is the lemon on key 1 and 2 the ice on key 3.
    int index = 0;
    for (const Ingredient& ingredient : Ingredients()) {
        PushButton(row, std::string("Add ") + ingredient.name, Sized(150, 60),
                   {ingredient.button, "plus", ui::kOrange, ingredient.key},
                   Call(stand, &LemonadeBlitz::AddIngredient, index));
        ++index;
    }
    // The handlers run after this function has returned, so they capture a Ref by value and not
    // the reference parameter.
    const Ref<LemonadeBlitz> blitz = stand;
    PushButton(row, "Serve", Sized(170, 60), {"Serve", "cup", ui::kGreen, Key::S}, [blitz] {
        // Asked before ServeDrink, which may change the count, so the sound depends on the glasses
        // there were at the click. With none, the call is still made, but silently.
        if (blitz->currentGlasses > 0)
            AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->taskComplete);
        blitz->ServeDrink();
    });
    PushButton(row, "Pour away", Sized(190, 60), {"Pour away", "delete", ui::kRed, Key::D}, [blitz] {
        // The count is read before DiscardDrink for the same reason as above.
        if (blitz->currentGlasses > 0)
            AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->woosh);
        blitz->DiscardDrink();
    });
}

} // namespace

void AddLemonadeStand(UIManager& hud)
{
    const Spot spot = SpotOf(Place::LemonadeStand);
    Object& root = mini_game::NewRoot(hud, "Lemonade stand", spot);
    auto& stand = root.Add<LemonadeBlitz>();
    AddCounterTop(stand, root);
    AddSeller(root);
    // Looks back from the customer's side: the camera is at z = 3.9, the glasses at 0.9 and the
    // seller at -0.1.
    mini_game::AddCamera(root, "Lemonade camera", {0.3f, 2.6f, 3.9f}, {-0.2f, 1.0f, 0.7f});

    Widget& screen = mini_game::AddScreen(
        root, "Lemonade",
        "The jug fills a glass every five seconds, three at most. Serve them or pour them away to make room. "
        "The ingredients are there for show: nobody has come up with a recipe yet.");
    AddButtons(stand, screen);
    mini_game::AddLeaveButton(screen, "lemonade", mini_game::Leave(hud));
}

} // namespace vex
