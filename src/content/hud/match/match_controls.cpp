/*
 * Builds the fighting half of the match HUD, from crosshairs and weapon slots to touch pads, and
 * the chat panel beside it. The builders make their widgets under the given parent and leave
 * references to them in the MPUIManager, which is both the state they share and the target of
 * their buttons. AddCombat runs the local builders in drawing order, while AddChat stands alone.
 * Clips find their widgets by name, so a widget and the clip that moves it must be renamed
 * together.
 */
#include "content/hud/city/parts.h"
#include "content/hud/match/parts.h"
#include "engine/animation/animator.h"
#include "game/core/hud/touch_controls.h"
#include "game/multiplayer/match/mp_game_manager.h"

#include <fmt/format.h>

namespace vex::ui::match {
namespace {

constexpr auto kAlpha = &Widget::alpha;
constexpr float kSlotWidth = 110.0f;
constexpr float kSlotHeight = 66.0f;
constexpr int kDamageNumbers = 3;
constexpr int kHitArrows = 3;

// The dot and the four bars start visible, while the spread, zoom, rocket and red dot marks start
// hidden. The hit clip in match_hud.cpp scales "Dot crosshair" and "Spread crosshair" by name, so
// those names are shared with it.
void AddCrosshairs(MPUIManager& hud, Parent parent)
{
    Widget& crosshairs = Add(parent, "Crosshairs");
    Image& dot = Disc(crosshairs, "Dot crosshair", Sized(8, 8), kWhite);
    dot.outline = 1.5f;
    hud.ch_dot = dot.Owner();
    Image& spread = Icon(crosshairs, "Spread crosshair", Sized(40, 40), "panorama-fisheye");
    hud.ch_spread = Hidden(spread);
    Image& zoom = Disc(crosshairs, "Zoom crosshair", Sized(300, 300), kClear);
    zoom.outline = 2.0f;
    hud.ch_zoom = Hidden(zoom);
    Image& rocket = Icon(crosshairs, "Rocket crosshair", Sized(76, 76), "crosshairs");
    hud.ch_rocket = rocket;
    Hidden(rocket);
    const char* names[] = {"Bar up", "Bar down", "Bar right", "Bar left"};
    for (int bar = 0; bar < 4; ++bar) {
        // Bars 0 and 1 stand upright at 3 by 12; bars 2 and 3 lie flat at 12 by 3. The index is
        // also the place in crosshairBars, so the order of the names, the shapes and that array
        // must agree.
        const Vec2 size = bar < 2 ? Vec2{3, 12} : Vec2{12, 3};
        Image& line = Shape(crosshairs, names[bar], Sized(size.x, size.y), kWhite, 1);
        line.outline = 0.0f;
        hud.crosshairBars[static_cast<std::size_t>(bar)] = line;
    }
    hud.redDOtCross = Disc(crosshairs, "Red dot", Sized(10, 10), kRed);
    Hidden(*hud.redDOtCross);
}

void AddWeaponBar(MPUIManager& hud, Parent parent)
{
    // The extra 26 clears the row of key hints below: that row is 22 high and starts at kMargin,
    // which leaves a gap of 4.
    Stack& bar = Row(parent, "Weapons", At(side::kBottom, {0, kMargin + 26}, {0, kSlotHeight}), 8);
    const char* names[] = {"Melee slot", "Primary slot", "Secondary slot", "Grenade slot"};
    // The slot number picks the name and is what a click hands to SelectWeapon, so kWeaponSlots
    // must not exceed the four names.
    for (int slot = 0; slot < MPUIManager::kWeaponSlots; ++slot) {
        Image& box = Glass(bar, names[slot], Sized(kSlotWidth, kSlotHeight));
        Image& frame = Shape(box, "Selected", Fill(-3), kClear, 12);
        frame.outline = 3.0f;
        frame.color = kYellow;
        // The selection is read once, at build time: with selectedWeapon at 1, the primary slot's
        // frame starts active and the others inactive.
        frame.Owner().SetActive(slot == hud.selectedWeapon);
        Image& picture = Add<Image>(box, "Picture", At(side::kTop, {0, -4}, {96, 40}));
        picture.keepsAspect = true;
        picture.color = kClear; // Until a weapon is put in the slot.
        Text(box, "Ammo", At(side::kBottom, {0, 3}, {100, 20}), "", 17, kWhite);
        Clickable(box, Call(hud, &MPUIManager::SelectWeapon, slot));
    }
    hud.InventoryBar = bar.Owner();
    Stack& keys = Row(parent, "Weapon keys", At(side::kBottom, {0, kMargin}, {0, 22}), 12);
    // The keyboard's stick, for those who play without the touch pads.
    Hint(keys, "Move keys", Sized(0, 22), {Key::W, Key::A, Key::S, Key::D}, "Move").Owner().Add<Joystick>();
    Hint(keys, "Previous weapon", Sized(0, 22), {Key::Q}, "Previous");
    Hint(keys, "Next weapon", Sized(0, 22), {Key::E}, "Next");
    Hint(keys, "Dance key", Sized(0, 22), {Key::G}, "Dance");
    Hint(keys, "Chat key", Sized(0, 22), {Key::Return}, "Chat");
    Hint(keys, "Menu key", Sized(0, 22), {Key::Escape}, "Menu");
}

void AddVitals(MPUIManager& hud, Parent parent)
{
    Image& box = Glass(parent, "Vitals", At(side::kBottomLeft, {kMargin, kMargin}, {250, 62}));
    Icon(box, "Heart", At(side::kTopLeft, {10, -8}, {22, 22}), "heart", kRed);
    hud.healthBarImg = Bar(box, "Health", At(side::kTopLeft, {40, -10}, {196, 18}), Color{0, 1, 0, 1});
    Icon(box, "Power icon", At(side::kBottomLeft, {10, 8}, {22, 22}), "timer-sand", kBlue);
    hud.slowMoSlider = Bar(box, "Power", At(side::kBottomLeft, {40, 12}, {150, 12}), kBlue);
    hud.slowMoSlider->fill = 0.0f;
    hud.slowMoTxt = Hidden(Text(box, "Power on", At(side::kBottomRight, {-6, 8}, {50, 20}), "Power!", 15, kYellow));
    // powUI is the whole vitals box, so switching it off takes the health bar away along with the
    // power bar. The power-up badge hangs on the parent instead and is not affected.
    hud.powUI = box.Owner();

    // The power-up's badge, over the vitals while its buff lasts.
    Image& badge = Disc(parent, "Power-up icon", At(side::kBottomLeft, {kMargin + 8, kMargin + 72}, {56, 56}), kRed);
    badge.outline = 3.0f;
    Icon(badge, "Power-up star", Fill(8), "star", kYellow).outline = 1.5f;
    hud.powerUpIcon = Hidden(badge);
}

// The number climbs 60 in 0.9 seconds, stays opaque for the first 0.6 and fades over the last 0.3.
// Movement and fade act on the inner holder, which leaves the outer widget's position free for
// whoever places the number.
Clip DamageClip()
{
    return Clip::Once("Damage", 0.9f)
        .Move("Damage holder", {{0, {0, 0}}, {0.9f, {0, 60}}})
        .Drive<kAlpha>("Damage holder", {{0, 1}, {0.6f, 1}, {0.9f, 0}})
        .Show("", {{0, 1}, {0.9f, 0}});
}

void AddHitMarks(MPUIManager& hud, Parent parent)
{
    // Built on the first call and shared by the animators of all the damage numbers.
    static const StateMachinePtr numbers = StateMachineBuilder().State(DamageClip()).Build();
    Widget& holder = Add(parent, "Damage numbers");
    auto& indicator = holder.Owner().Add<UI_DamageIndicator>();
    for (int i = 0; i < kDamageNumbers; ++i) {
        Widget& number = Add(holder, fmt::format("Damage number {}", i + 1), Sized(120, 40));
        Widget& inner = Add(number, "Damage holder", Fill());
        Text(inner, "Damage", Fill(), "", 28, kYellow).outline = 2.0f;
        indicator.damageText.emplace_back(number.Owner().Add<Animator>(numbers));
        Hidden(number);
    }
    hud.damageUI = indicator;

    for (int i = 0; i < kHitArrows; ++i) {
        Widget& arrow = Add(parent, fmt::format("Hit arrow {}", i + 1), Sized(0, 0));
        // The marker itself is a point without size and the arrow sits 140 above it, so turning
        // the marker swings the arrow round a circle of radius 140.
        Icon(arrow, "Arrow", Centered({0, 140}, {44, 44}), "arrow-up-bold", kRed).outline = 1.5f;
        hud.enemyDirMarkers.emplace_back(arrow.Owner().Add<UI_EnemyDirection>());
        Hidden(arrow);
    }
}

/// A pad that the layout editor can move and size.
template <class T>
T& Movable(MPUIManager& hud, T& pad)
{
    // Added switched off, so a pad stays where it is until something enables its MoveRect.
    pad.Owner().template Add<MoveRect>().SetEnabled(false);
    const Ref<Widget> box = pad.Owner().template Get<Widget>();
    // The two lists grow together, so one index means the same pad in both. The default position
    // is read here, which is why a pad must already be in its place when it is passed in.
    hud.movableControls.push_back(box);
    hud.controlsDefaultPositions.push_back(box->AnchoredPosition());
    return pad;
}

void AddFingerControls(MPUIManager& hud, Parent parent)
{
    Widget& pads = Add(parent, "Touch pads");
    // The pads share one holder, so a single entry hides the whole set.
    hud.HideControls.emplace_back(pads.Owner());
    // Offsets count from the bottom right corner, so x is negative to go left and y positive to go
    // up. The size is one side of a square.
    const auto at = [](Vec2 offset, float size) { return Around(side::kBottomRight, offset, {size, size}); };
    Movable(hud, Stick(pads, "Move pad", At(side::kBottomLeft, {210, 90}, {170, 170}), {}));
    Movable(hud, Pedal(pads, "Jump pad", at({-70, 190}, 76), {.icon = "chevron-double-up"})).virtualButton = "Jump";
    Image& fire = Movable(hud, ButtonFace(pads, "Fire pad", at({-190, 230}, 110), {.icon = "target", .color = kRed}));
    // Fire is handled by TouchControls and gets no Button, unlike the pads that go through press
    // below.
    fire.Owner().Add<TouchControls>();
    const auto press = [&](Image& pad, void (MPUIManager::*handler)()) {
        pad.Owner().Add<Button>().onClick = Call(hud, handler);
    };
    press(Movable(hud, ButtonFace(pads, "Crouch pad", at({-270, 70}, 60), {.icon = "chevron-down"})),
          &MPUIManager::Crouch);
    press(Movable(hud, ButtonFace(pads, "Prone pad", at({-340, 70}, 60), {.icon = "chevron-double-down"})),
          &MPUIManager::GoProne);
    press(Movable(hud, ButtonFace(pads, "Aim pad", at({-80, 310}, 70), {.icon = "crosshairs-gps"})), &MPUIManager::Aim);
    // Not passed through Movable, so the reload pad has no entry in the layout lists and keeps its
    // place.
    press(ButtonFace(pads, "Reload pad", at({-330, 230}, 60), {.icon = "reload"}), &MPUIManager::ReloadGun);
    // Must follow the last Movable call, so that each movable pad has a slot at its own index.
    // Here the order is move, jump, fire, crouch, prone, aim.
    hud.myControlsPositions.resize(hud.movableControls.size());
}

} // namespace

// The order of calls is the drawing order, which puts the touch pads over the rest.
void AddCombat(MPUIManager& hud, Parent parent)
{
    AddCrosshairs(hud, parent);
    AddWeaponBar(hud, parent);
    AddVitals(hud, parent);
    AddHitMarks(hud, parent);
    AddFingerControls(hud, parent);
}

void AddChat(MPUIManager& hud, Parent parent)
{
    Image& toggle = Disc(parent, "Chat button", At(side::kLeft, {kMargin, 90}, {48, 48}), kBlue);
    Disc(toggle, "Unread", At(side::kTopRight, {2, 2}, {14, 14}), kRed);
    // The dot is fetched by position, so it must stay the toggle's first child. With the icon
    // added before it, the icon would be hidden and stored instead.
    hud.unreadMsg = Hidden(*toggle.Owner().Child(0));
    Icon(toggle, "Chat icon", Sized(26, 26), "message-text");
    Clickable(toggle, Call(hud, &MPUIManager::ShowChat));

    Image& panel = Glass(parent, "Chat", At(side::kLeft, {kMargin + 60, 40}, {380, 250}));
    panel.pivot = side::kLeft;
    panel.claim = Claim::Pointer;
    // This holder exists for the wobble clip to scale. The input field and the send button hang on
    // the panel itself and keep still.
    Widget& box = Add(panel, "Chat box");
    // The inset of 54 keeps the messages off the input field, whose top is at 10 + 36 = 46, with 8
    // to spare.
    Widget& lines = Add(box, "Chat lines", Fill(10, 54, 10, 10));
    // Anchored at the bottom with no height of its own, so the column extends upwards from the
    // input field.
    Stack& column = Column(lines, "Chat messages", {side::kBottom, side::kBottom, side::kBottom, {}, {360, 0}}, 2);
    hud.chatContainer = column.Owner();
    Label& line = Paragraph(parent, "Chat line", Sized(356, 22), "", 17, kWhite, side::kLeft);
    line.fit = Label::Fit::GrowHeight;
    // Kept hidden and outside the column, where it takes up no room among the messages.
    hud.msgBlock = Hidden(line);
    TextField& field = Field(panel, "Chat input", At(side::kBottomLeft, {10, 10}, {290, 36}), "Say something");
    field.maxLength = static_cast<int>(MPUIManager::kMaxChatLength);
    // The submitted text is ignored because SendChatMessage takes no argument. Enter and the send
    // button thus end in the same call.
    field.onSubmit = [target = Ref<MPUIManager>(hud)](const std::string&) { target->SendChatMessage(); };
    hud.chatInput = field;
    PushButton(panel, "Send", At(side::kBottomRight, {-10, 10}, {60, 36}), {.icon = "send", .color = kGreen},
               Call(hud, &MPUIManager::SendChatMessage));
    static const StateMachinePtr wobble =
        StateMachineBuilder()
            .OneShot("ShowChat", Clip::Once("Wobble", 0.3f).Scale("Chat box", {{0, 1}, {0.1f, 1.04f}, {0.3f, 1}}))
            .Build();
    // The animator sits on the panel because the clip looks for "Chat box" beneath it. Real time
    // keeps the wobble at its normal speed when game time is slowed.
    panel.Owner().Add<Animator>(wobble).usesRealTime = true;
    hud.chatPanel = Hidden(panel);
}

} // namespace vex::ui::match
