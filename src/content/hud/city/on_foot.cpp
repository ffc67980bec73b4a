/*
 * Builds the controls for walking about: crosshairs, offers of things to do, the weapon panel, key
 * hints and touch pads, all under one widget that fades as a whole. Presses are bound to UIManager
 * methods, and the parts that the game has to reach later are stored in fields of the HUD. The
 * helpers further down turn a drawn prompt into a button, and the maps and the car studio use them
 * too. AddControlSets also adds the vehicle controls beside this set, while the Drive button is
 * built apart from both.
 */
#include "content/hud/city/parts.h"
#include "game/core/hud/drive_prompt.h"
#include "game/core/hud/touch_controls.h"

namespace vex::ui {
namespace {

constexpr float kHintHeight = 23.0f;
constexpr float kOfferHeight = 40.0f;

Object& AddScope(Parent parent)
{
    constexpr float kHole = 660.0f;
    constexpr float kWholeScreen = 2400.0f;
    Image& dot = Disc(parent, "Scope", Sized(5, 5), kWhite);
    // An outline (2400 - 660) / 2 = 870 thick on a clear disc covers the surroundings and leaves a
    // hole 660 across.
    Disc(dot, "Tube", Sized(kWholeScreen, kWholeScreen), kClear).outline = (kWholeScreen - kHole) / 2;
    for (const Vec2 way : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const Vec2 along = glm::abs(way);
        // Each hair is 321.5 long and 1.5 thick and runs from about 9 to 331 from the centre,
        // which leaves a gap around the dot and reaches the rim at 330. The post, 6 thick,
        // thickens the outer part from 147 on.
        Shape(dot, "Hair", Centered(way * 170.0f, along * 320.0f + 1.5f), kInk);
        Shape(dot, "Post", Centered(way * 240.0f, along * 180.0f + 6.0f), kInk);
    }
    return dot.Owner();
}

void AddCrosshairs(UIManager& hud, Parent parent)
{
    Widget& crosshairs = Add(parent, "Crosshairs");
    hud.ch_zoom = Hidden(AddScope(crosshairs));
    Image& dot = Disc(crosshairs, "Dot crosshair", Sized(8, 8), kWhite);
    dot.outline = 1.5f;
    // The one crosshair that starts visible; the other three are hidden.
    hud.ch_dot = dot.Owner();
    Image& spread = Icon(crosshairs, "Spread crosshair", Sized(40, 40), "panorama-fisheye");
    spread.outline = 1.0f;
    hud.ch_spread = Hidden(spread);
    Image& rocket = Icon(crosshairs, "Rocket crosshair", Sized(76, 76), "crosshairs");
    rocket.outline = 1.5f;
    hud.ch_rocket = Hidden(rocket);
}

Object& AddGunOffer(UIManager& hud, Parent offers)
{
    Stack& row = Row(offers, "Gun offer", Sized(0, kOfferHeight));
    Stack& price = Prompt(row, "Gun price", Sized(0, kOfferHeight), {}, "$");
    // Prompt makes the label itself and returns the stack around it, so the label is looked up to
    // let the HUD change the price.
    hud.gunPriceText = price.Owner().GetInChildren<Label>(Inactive::Include);
    hud.gunPriceText->color = kYellow;
    // AddOffer returns its button hidden. This one is shown at once, so that the visibility of the
    // row alone decides whether the gun is offered.
    AddOffer(row, "Buy gun", {Key::F}, "Buy", Call(hud, &UIManager::BuyTryWeapon, true)).SetActive(true);
    Clickable(Prompt(row, "Try gun", Sized(0, kOfferHeight), {Key::V}, "Try it <icon=play-circle>"),
              Call(hud, &UIManager::BuyTryWeapon, false), Key::V);
    return Hidden(row);
}

void AddOffers(UIManager& hud, Parent parent)
{
    Stack& offers = Column(parent, "Offers", {side::kCenter, side::kCenter, side::kTop, {0, -130}}, 8);
    hud.moneyButton = AddOffer(offers, "Take money", {Key::F}, "Pocket the cash", Call(hud, &UIManager::CollectMoney));
    hud.weaponBuyButton = AddGunOffer(hud, offers);
    hud.ammoButton = AddOffer(offers, "Buy ammo", {Key::F}, "Buy ammo", Call(hud, &UIManager::BuyAmmo));
    hud.grabBtn = AddOffer(offers, "Grab", {Key::F}, "Grab / throw", Call(hud, &UIManager::GrabStuff));
    hud.interactBtn = AddOffer(offers, "Interact", {Key::F}, "Give it a poke", Call(hud, &UIManager::Interact));
    hud.garageBtn = AddOffer(offers, "Buy property", {Key::F}, "Buy this place", Call(hud, &UIManager::BuyProperty));
    hud.doorBtn = AddOffer(offers, "Open door", {Key::F}, "Open / close", Call(hud, &UIManager::OpenDoor));
    hud.PlayMG_Btn =
        AddOffer(offers, "Play mini-game", {Key::G}, "Play a round", Call(hud, &UIManager::StartMiniGame, true));
    // AddOffer shows a key but binds none. The offers marked F stay unbound here, while G and Z
    // are set on their buttons.
    hud.PlayMG_Btn->Get<Button>()->key = Key::G;
    hud.sleepBtn = AddOffer(offers, "Sleep", {Key::Z}, "Take a nap", Call(hud, &UIManager::GoToSleep));
    hud.sleepBtn->Get<Button>()->key = Key::Z;
    hud.wanted_msg = Hidden(Prompt(offers, "Wanted notice", Sized(0, kOfferHeight), {},
                                   "<color=red><icon=alert></color> Lose the guards first, then play"));
}

void AddWeaponPanel(UIManager& hud, Parent parent)
{
    Image& panel = Glass(parent, "Weapon", At(side::kBottomRight, {-kMargin, kMargin}, {196, 104}));
    hud.weaponIcons = Add(panel, "Weapon icons", At(side::kTop, {0, -6}, {128, 64})).Owner();
    hud.bulletCountText = Text(panel, "Ammo", At(side::kBottom, {0, 5}, {124, 30}), "", 24);
    Clickable(Cap(panel, Key::Q, At(side::kBottomLeft, {8, 8}, {0, 24})), Call(hud, &UIManager::ChangeWeapon, false));
    Clickable(Cap(panel, Key::E, At(side::kBottomRight, {-8, 8}, {0, 24})), Call(hud, &UIManager::ChangeWeapon, true));
}

void AddHints(UIManager& hud, Parent parent)
{
    Stack& row = AddHintRow(parent);
    AddHint(row, "Move", {Key::W, Key::A, Key::S, Key::D}).Owner().Add<Joystick>();
    AddHint(row, "Jump", {Key::Space});
    AddHint(row, "Attack", {Key::MouseLeft});
    AddHint(row, "Aim", {Key::MouseRight});
    Clickable(AddHint(row, "Use phone", {Key::Tab}), Call(hud, &UIManager::ShowMobile, true));
    Clickable(AddHint(row, "Menu", {Key::Escape}), Call(hud, &UIManager::PauseGame));
}

void AddFingerControls(UIManager& hud, Parent parent)
{
    Widget& pads = AddTouchPads(hud, parent);
    const auto at = [](Vec2 offset, float size) { return Around(side::kBottomRight, offset, {size, size}); };
    Stick(pads, "Move pad", At(side::kBottomLeft, {210, 70}, {170, 170}), {});
    ButtonFace(pads, "Fire pad", at({-190, 230}, 110), {.icon = "target", .color = kRed}).Owner().Add<TouchControls>();
    Pedal(pads, "Jump pad", at({-70, 190}, 76), {.icon = "chevron-double-up"}).virtualButton = "Jump";
    PushButton(pads, "Aim pad", at({-80, 310}, 70), {.icon = "crosshairs-gps"}, Call(hud, &UIManager::Aim));
    // The stances belong to matches; in the city their buttons never show.
    hud.crouchBtn = Hidden(ButtonFace(pads, "Crouch pad", at({-270, 70}, 60), {.icon = "chevron-down"}));
    hud.proneBtn = Hidden(ButtonFace(pads, "Prone pad", at({-340, 70}, 60), {.icon = "chevron-double-down"}));
}

} // namespace

Stack& AddHintRow(Parent parent)
{
    Stack& row = Row(parent, "Hints", At(side::kBottom, {0, kMargin - 4}, {0, kHintHeight}), 16);
    row.alpha = 0.9f;
    return row;
}

Stack& AddHint(Stack& row, const std::string& name, const std::vector<Key>& keys)
{
    return Hint(row, name, Sized(0, kHintHeight), keys, name);
}

// Adds the behaviour to a hint that is already built. With the default Key::None the button gets
// no key of its own, even if the hint shows one.
Button& Clickable(Parent hint, std::function<void()> onClick, Key key)
{
    Button& button = hint.object.Add<Button>();
    button.onClick = std::move(onClick);
    button.key = key;
    return button;
}

Object& AddOffer(Parent parent, const std::string& name, const std::vector<Key>& keys, std::string text,
                 std::function<void()> onClick)
{
    return Hidden(Clickable(Prompt(parent, name, Sized(0, kOfferHeight), keys, std::move(text)), std::move(onClick)));
}

// Each group made here joins HideControls, so the HUD can reach the pads of all control sets
// together; pads added without it would be left out.
Widget& AddTouchPads(UIManager& hud, Parent parent)
{
    Widget& pads = Add(parent, "Touch pads");
    hud.HideControls.emplace_back(pads.Owner());
    return pads;
}

// One button serves two places: by the door on foot, and at the lower right in a vehicle.
// DrivePrompt gets both, and the button starts under the first.
void AddDriveButton(UIManager& hud, Parent parent)
{
    Object& onFoot = Add(parent, "At the door", Centered({0, -102}, {})).Owner();
    Object& button = AddOffer(onFoot, "Drive", {Key::F}, "Drive", Call(hud, &UIManager::EnterExitCar));
    auto& prompt = button.Add<DrivePrompt>();
    prompt.placeOnFoot = onFoot;
    prompt.placeInVehicle = Add(parent, "At the wheel", At(side::kBottomRight, {-kMargin - 84, 218}, {})).Owner();
    // Found by name: "Drive text" begins with the name given to AddOffer above, so renaming the
    // offer means changing this lookup too.
    prompt.label = button.FindChild("Drive text")->Get<Label>();
    hud.driveButton = button;
}

void AddControlSets(UIManager& hud, Parent parent)
{
    Widget& onFoot = Faded(Add(parent, "On foot"));
    hud.FPSControls = onFoot.Owner();
    AddCrosshairs(hud, onFoot);
    AddOffers(hud, onFoot);
    AddWeaponPanel(hud, onFoot);
    AddHints(hud, onFoot);
    AddFingerControls(hud, onFoot);
    AddVehicleControls(hud, parent);
}

} // namespace vex::ui
