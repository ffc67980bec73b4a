/*
 * Assembles the main menu on one root object that carries the screen, MenuUI, the music and the
 * animator. The builders store what they make in MenuUI's fields, and the buttons call back into
 * its methods. Settings and consent are shown by the animator while their state flags hold; the
 * other dialogs are reached through handles in MenuUI. MenuUI therefore has to exist before any
 * page or dialog is built.
 */
#include "content/scenes/menu/menu_scene.h"

#include "content/models/mesh_builder.h"
#include "content/scenes/menu/logo.h"
#include "content/scenes/menu/menu_backdrop.h"
#include "content/scenes/menu/menu_dialogs.h"
#include "content/sounds/music.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/render/environment.h"
#include "engine/render/picture.h"
#include "game/core/menu/menu_ui.h"
#include "services/config/configuration.h"

namespace vex {
namespace {

using namespace ui;

/// The middle of the column of logo and buttons, from the screen's left edge.
constexpr float kColumnX = 330.0f;

void AddLinks(Widget& home, MenuUI& menu)
{
    // The address is a reference to the configured string, not a copy, which is enough because the
    // table lasts only as long as this function.
    struct Link {
        const char* name;
        const char* icon;
        const std::string& address;
        void (MenuUI::*open)();
    };
    const Configuration::Links& links = Config().links;
    const Link kLinks[] = {
        {"News link", "bullhorn", links.twitter, &MenuUI::OpenTwitter},
        {"Videos link", "movie", links.youtube, &MenuUI::OpenYT},
        {"Photos link", "camera", links.instagram, &MenuUI::OpenInstagram},
        {"Chat link", "forum", links.discord, &MenuUI::OpenDiscord},
        {"Store link", "star", links.storePage, &MenuUI::OpenPlayStore},
        {"Other games link", "gamepad-variant", links.otherGames, &MenuUI::PlayTundlehop},
    };
    Stack& row = Row(home, "Links", At(side::kBottomRight, {-24, 20}, {0, 56}));
    for (const auto& [name, icon, address, open] : kLinks)
        ShowIfLinked(PushButton(row, name, Sized(56, 56), {.icon = icon}, Call(menu, open)), address);
}

void AddHomePage(MenuUI& menu)
{
    Widget& home = Add(menu, "Home");
    const Box logoBox = Around(side::kLeft, {kColumnX, 180}, kLogoSize);
    AddLogo(home, logoBox);
    // Added later in the very same box, so when shown it lies exactly over the ordinary logo and
    // only the motto looks different.
    menu.zimbrel = Hidden(AddLogo(home, logoBox, "Happy Zimbrel, everybody!"));

    Stack& column = Column(home, "Buttons", Around(side::kLeft, {kColumnX, -126}, {360, 0}), 16);
    PushButton(column, "Play", Sized(360, 92), {"Play", "play", kGreen, Key::Return},
               Call(menu, &MenuUI::OpenCharSelectionMenu));
    PushButton(column, "Multiplayer", Sized(300, 66), {"Multiplayer", "earth", kPurple},
               Call(menu, &MenuUI::PlayMultiplayer));
    PushButton(column, "Settings", Sized(300, 66), {"Settings", "settings", kBlue},
               Call(menu, &MenuUI::ShowSettings, true));
    PushButton(column, "Quit", Sized(300, 66), {"Quit", "power", kRed}, Call(menu, &MenuUI::Exit));

    menu.playpc = Hidden(Prompt(home, "Keyboard note", At(side::kBottomLeft, {24, 20}, {0, 40}),
                                {Key::W, Key::A, Key::S, Key::D}, "and the mouse get you around"));
    AddLinks(home, menu);
}

Clip PopUp(const DialogParts& dialog)
{
    constexpr float kTime = 0.2f;
    // The clip finds its targets by name, as root and root/card. Reading the names from the
    // finished dialog keeps the paths right if a dialog is renamed.
    const std::string& name = dialog.root.Owner().name;
    // The card grows from 0.85 to 1.03 at 0.12 seconds, then settles to full size at 0.2, which
    // gives the small bounce.
    return Clip::Once(name, kTime)
        .Show(name, {{0, true}})
        .Scale(name + "/" + dialog.card.Owner().name, {{0, 0.85f}, {kTime * 0.6f, 1.03f}, {kTime, 1}});
}

TexturePtr CursorPicture()
{
    constexpr int kPixels = 32;
    constexpr float kHalf = kPixels / 2.0f;
    // With a view 32 units high on 32 pixels, one unit is one pixel. Centring it on (16, -16)
    // covers x 0 to 32 and y 0 to -32, so the arrow's tip at the origin lands in the top left
    // corner.
    const PictureSetup setup{
        .width = kPixels, .height = kPixels, .position = {kHalf, -kHalf, -10}, .lens = {.orthoHeight = kPixels}};
    return MakePicture(setup, [] {
        MeshBuilder m;
        m.Paint(kInk, Finish::Unlit).Extrude({}, {{0, 0}, {24, -19}, {12, -21}, {3, -31}}, 1);
        // The smaller yellow shape leaves the ink showing as a border. Its greater depth keeps the
        // two front faces from lying in the same plane.
        m.Paint(kYellow, Finish::Unlit).Extrude({}, {{2.6f, -4.6f}, {19, -17.7f}, {11, -19}, {4.6f, -26}}, 2);
        return std::vector{Model{m.Build()}};
    });
}

} // namespace

void BuildMenuScene()
{
    Object& root = NewObject("Menu");
    AddScreen(root).claim = Claim::Pointer;
    auto& menu = root.Add<MenuUI>();
    menu.menuCam = BuildMenuBackdrop();
    menu.camShakeIntensity = 0.15f;
    menu.camSpeed = 0.05f;
    menu.skyMat_ = TheEnvironment().skyMaterial;
    menu.cursorImage = CursorPicture();
    menu.menuMusic = root.Add<SoundSource>();
    menu.menuMusic->clip = sounds::MenuMusic();
    menu.menuMusic->loops = true;
    menu.menuMusic->playsOnEnable = true;

    // Later children lie over earlier ones, so the home page goes in before the dialogs.
    AddHomePage(menu);
    AddCharacterScreen(menu);
    AddConnectionWindow(menu);
    AddUpdateWindow(menu);
    // Each dialog is built while its clip is made, as PopUp needs its names. The chained calls run
    // in order, so settings is added before consent.
    root.Add<Animator>(StateMachineBuilder()
                           .While(MenuUI::kShowSettings, PopUp(AddSettingsDialog(menu)), 0.0f)
                           .While(MenuUI::kShowConsent, PopUp(AddConsentDialog(menu)), 0.0f)
                           .Build());
}

} // namespace vex
