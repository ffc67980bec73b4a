/*
 * Builds the loadout screen of the multiplayer menu: four slot tabs, a scrolling grid of weapons
 * and a box of details. The builders only make widgets; they store what has to change later in
 * MPMenuUI, and a press on a tab, a weapon or the select button calls a method of the menu. The
 * menu and a TreeOptimizer on the menu's own object point at each other, and both must be linked
 * before the tabs and lists are added. The weapon list then records its entries in the optimizer's
 * trees, and its two rings hang from the first of them.
 */
#include "content/scenes/mp_menu/lobby_panels.h"
#include "content/templates/weapons/match_weapons.h"
#include "game/multiplayer/menu/mp_menu_ui.h"
#include "game/multiplayer/menu/tree_optimizer.h"

namespace vex {
namespace {

using namespace ui;

// Used for the grid's cells, the cards in them and the rings, which add 12 to each side's length:
// 162 by 104.
constexpr Vec2 kEntrySize{150, 92};

// Ties a tab's caption to the menu field that receives its picture. The pointer to member lets one
// loop fill four separate fields.
struct SlotTab {
    const char* name;
    Ref<Image> MPMenuUI::*image;
};

// A row's index is the number that its tab passes to UpdateRIng: Primary sends 0 and Melee sends
// 3. Reordering the rows therefore changes what a press asks for, not just the layout.
constexpr std::array<SlotTab, 4> kSlotTabs{{
    {"Primary", &MPMenuUI::primaryGunImg},
    {"Secondary", &MPMenuUI::secondaryGunImg},
    {"Grenade", &MPMenuUI::grenadeImg},
    {"Melee", &MPMenuUI::meleeImg},
}};

void AddSlotTabs(Parent card, MPMenuUI& menu)
{
    Stack& row = Row(card, "Slots", At(side::kTop, {0, -58}, {0, 104}), 18);
    for (int slot = 0; slot < std::ssize(kSlotTabs); ++slot) {
        const auto& [name, image] = kSlotTabs[static_cast<size_t>(slot)];
        Image& tab = Card(row, std::string(name) + " slot", Sized(176, 104), kPaper);
        tab.Owner().Add<Button>().onClick = Call(menu, &MPMenuUI::UpdateRIng, slot);
        // Starts without a texture. The reference kept in the menu is the way to give the tab a
        // picture later.
        menu.*image = Photo(tab, std::string(name) + " weapon", At(side::kTop, {0, -6}, {150, 72}), nullptr);
        Text(tab, std::string(name) + " label", At(side::kBottom, {0, 4}, {160, 26}), name, 22, kInk);
    }
}

/// Each weapon's entry views it for the slot of its class.
void AddWeaponList(Parent card, MPMenuUI& menu, TreeOptimizer& unlocks)
{
    using Select = void (MPMenuUI::*)(int);
    // Turns a weapon's class into the method its button calls. The four methods share one
    // signature, so the result can be bound to the weapon's id: a grenade with id 7 would call
    // SelectGrenadeWeapon(7).
    const auto selectOf = [](LoadoutClass loadoutClass) -> Select {
        switch (loadoutClass) {
        case LoadoutClass::melee: return &MPMenuUI::SelectMeleeWeapon;
        case LoadoutClass::primary: return &MPMenuUI::SelectPrimaryWeapon;
        case LoadoutClass::secondary: return &MPMenuUI::SelectSecondaryWeapon;
        case LoadoutClass::grenade: return &MPMenuUI::SelectGrenadeWeapon;
        }
        // Reached only by a value outside the four enumerators; such a weapon is treated as a
        // primary.
        return &MPMenuUI::SelectPrimaryWeapon;
    };
    Grid& grid = GridList(card, "Weapons", At(side::kBottomLeft, {24, 96}, {490, 364}), 3, kEntrySize);
    // Entries are appended in order of id, so if trees starts empty, trees[id] is the entry of
    // weapon id. Skipping a weapon here would break that match.
    for (int id = 0; id < kMatchWeaponCount; ++id) {
        const MatchWeaponEntry& weapon = MatchWeaponOf(id);
        Image& entry = Card(grid, std::string(weapon.name), Sized(kEntrySize.x, kEntrySize.y), kPaper);
        Photo(entry, "Picture", At(side::kTop, {0, -4}, {136, 62}), MatchWeaponPicture(id));
        Text(entry, "Name", At(side::kBottom, {0, 2}, {140, 24}), std::string(weapon.name), 19, kInk);
        entry.Owner().Add<Button>().onClick = Call(menu, selectOf(weapon.loadoutClass), id);
        unlocks.trees.emplace_back(entry.Owner());
    }
    // Both rings begin as children of the first entry, so there must be at least one weapon and
    // this must come after the loop. The fill is clear, which leaves the entry visible inside the
    // outline.
    const auto ring = [&](const char* name, Color color) -> Object& {
        Image& ring = Shape(*unlocks.trees.front(), name, Sized(kEntrySize.x + 12, kEntrySize.y + 12), kClear, 16);
        ring.outline = 5;
        ring.outlineColor = color;
        return ring.Owner();
    };
    menu.gunRing = ring("Equipped ring", kGreen);
    menu.viewRing = ring("Viewed ring", kYellow);
}

void AddDetails(Parent card, MPMenuUI& menu)
{
    // The row number is also the index in menu.gunTexts, so the order here decides which label
    // holds which value: index 2 is the damage. A new row needs room in that array as well.
    constexpr std::array<const char*, 6> kRows{"Name", "Type", "Damage", "Fire interval", "Magazine", "Reload"};
    const Box box = At(side::kBottomRight, {-24, 96}, {300, 364});
    // The hint shares its box with the details. They are added after it, so they are drawn over it
    // whenever they are shown.
    Paragraph(card, "Details hint", box, "Pick a weapon to see how it works.", 24, kMuted);
    Image& details = Shape(card, "Weapon details", box, kWell, 14);
    for (size_t row = 0; row < kRows.size(); ++row) {
        // Rows go down in steps of 42: the first is at -24, the sixth at -24 - 42 * 5 = -234.
        const float y = -24 - 42 * static_cast<float>(row);
        Text(details, std::string(kRows[row]) + " caption", At(side::kTopLeft, {18, y}, {130, 30}), kRows[row], 20,
             kMuted, side::kLeft);
        menu.gunTexts[row] = Text(details, std::string(kRows[row]) + " value", At(side::kTopRight, {-18, y}, {150, 30}),
                                  "", 22, kInk, side::kRight);
    }
    Button& choose = PushButton(details, "Choose weapon", At(side::kBottom, {0, 18}, {250, 58}),
                                {"Select", "check", kGreen}, Call(menu, &MPMenuUI::UpdateUI));
    // The label is found by the button's name with "text" after it, so renaming the button means
    // changing this string too. The result is used without a null check.
    menu.gunSelect = choose.Owner().FindChild("Choose weapon text")->Get<Label>();
    menu.gunDetails = details.Owner();
}

/// The badge of an unlocked weapon: the time left, or that it is always there.
Object& BadgeTemplate()
{
    // The root only carries the template. Callers get the badge below it, so that is what gets
    // copied.
    Object& root = NewTemplate("Badge");
    Image& badge = Card(root, "Badge", Around(side::kTopRight, {-40, -6}, {96, 26}), kYellow);
    Text(badge, "Time left", Fill(4, 0, 4, 0), "", 17, kInk);
    return badge.Owner();
}

} // namespace

DialogParts AddLoadoutPanel(MPMenuUI& menu)
{
    Widget& root = Add(menu, "Loadout panel");
    Image& card = Card(root, "Loadout card", Around(side::kLeft, {440, -10}, {860, 640}));
    Image& ribbon = Card(card, "Ribbon", Around(side::kTop, {}, {360, 62}), kOrange);
    ribbon.Owner().SetLocalEulerAngles({0, 0, 1.5f});
    Text(ribbon, "Loadout title", Fill(16, 2, 16, 0), "Loadout", 38);

    // Sits on the menu's object and not on this panel, so hiding the panel does not deactivate the
    // optimizer's owner.
    auto& unlocks = menu.Owner().Add<TreeOptimizer>();
    unlocks.mpm = menu;
    unlocks.temp = NewAvatarTemplate();
    unlocks.Laalpatti = BadgeTemplate();
    menu.to = unlocks;

    AddSlotTabs(card, menu);
    AddWeaponList(card, menu, unlocks);
    AddDetails(card, menu);
    // Closing takes two calls, one for the panel and one for the camera, which would otherwise
    // stay at the station it was last sent to.
    PushButton(card, "Close loadout", At(side::kBottom, {0, 20}, {220, 58}), {"Done", "check", kGreen, Key::Escape},
               [menu = Ref(menu)] {
                   menu->OpenLoadout(false);
                   menu->SetCamtarget(MPMenuUI::kMainStation);
               });
    Hidden(root);
    return {root, card};
}

} // namespace vex
