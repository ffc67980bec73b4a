/*
 * Builds two panels that shape the avatar: the wardrobe and the voice quote. The wardrobe puts a
 * CharacterCustomiser on its root and connects it to the preview figure, the hidden wardrobe
 * figure, the entry templates and the pages. The pages for hats, glasses and moustaches get empty
 * grids for the customiser, while those for skin and clothes are filled with swatches here. The
 * voice panel puts a QuoteMaker on its card, with a button for each word, a pitch slider and a
 * list of words to pick from. Both panels are hidden once they are wired.
 */
#include "content/models/palette.h"
#include "content/models/people/outfit.h"
#include "content/scenes/mp_menu/lobby_panels.h"
#include "content/scenes/mp_menu/lobby_set.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/accessories.h"
#include "engine/audio/sound_source.h"
#include "game/core/figure.h"
#include "game/multiplayer/costume/character_customiser.h"
#include "game/multiplayer/costume/quotes.h"
#include "game/multiplayer/menu/mp_menu_ui.h"
#include "game/player/face/zorp_template.h"

namespace vex {
namespace {

using namespace ui;

constexpr Vec2 kItemCell{92, 92};
constexpr Vec2 kSwatchCell{72, 72};
// With GridList's gap of 10, five item cells need 102 * 5 - 10 = 500 and six swatches 82 * 6 - 10
// = 482. Both fit the page's 526; one more column of either would not.
constexpr int kItemColumns = 5;
constexpr int kSwatchColumns = 6;
// Every page uses this same box, which works because the tabs keep one page active at a time.
const Box kPageBox = At(side::kTop, {0, -106}, {526, 420});

/// A thin ring on the chosen entry.
Object& AddRing(Parent parent, Vec2 size)
{
    // Ten larger than the entry in each direction, so an item cell of 92 gets a ring of 102. The
    // clear fill leaves the picture visible.
    Image& ring = Shape(parent, "Chosen ring", Sized(size.x + 10, size.y + 10), kClear, 14);
    ring.outline = 5;
    ring.outlineColor = kRed;
    return Hidden(ring);
}

/// A grid entry as the shop makes them: its picture is the entry itself.
Object& ShopEntryTemplate()
{
    Object& root = NewTemplate("Shop entry");
    // Has no picture yet, and its button has no handler: both must be set on each copy.
    Image& entry = Photo(root, "Entry", Sized(kItemCell.x - 6, kItemCell.y - 6), nullptr);
    entry.keepsAspect = true;
    entry.Owner().Add<Button>();
    return entry.Owner();
}

Object& PadlockTemplate()
{
    Object& root = NewTemplate("Padlock");
    // Set 14 in from the top right corner on both axes, so it marks a corner of the entry and
    // leaves most of the picture in view.
    Image& backing = Disc(root, "Padlock", Around(side::kTopRight, {-14, -14}, {34, 34}), kInk);
    Icon(backing, "Padlock icon", Sized(22, 22), "lock", kYellow);
    return backing.Owner();
}

/// A page of swatches, each calling `wear` with its index.
std::vector<Ref<Image>> AddSwatches(Parent page, const std::string& name, const std::vector<TexturePtr>& swatches,
                                    CharacterCustomiser& customiser, void (CharacterCustomiser::*wear)(int))
{
    Grid& grid = GridList(page, name, Fill(), kSwatchColumns, kSwatchCell);
    std::vector<Ref<Image>> images;
    // The names count from 1 but the handlers from 0: "Shirt 1" calls wear(0). The images are
    // returned in the same order, so an image's place in the result is also its index. An empty
    // list of swatches gives an empty result.
    for (int i = 0; i < std::ssize(swatches); ++i) {
        Image& swatch = Photo(grid, fmt::format("{} {}", name, i + 1), Sized(kSwatchCell.x - 8, kSwatchCell.y - 8),
                              swatches[static_cast<size_t>(i)]);
        swatch.cornerRadius = 12;
        swatch.outline = 3;
        swatch.outlineColor = kInk;
        swatch.Owner().Add<Button>().onClick = Call(customiser, wear, i);
        images.emplace_back(swatch);
    }
    return images;
}

Object& AddPage(Parent card, const std::string& name)
{
    return Add(card, name, kPageBox).Owner();
}

void AddShop(Image& card, CharacterCustomiser& customiser)
{
    // Ties a tab's title to the customiser's field for that grid, so that one loop can fill three
    // separate fields.
    struct Accessory {
        const char* name;
        Ref<Object> CharacterCustomiser::*panel;
    };
    constexpr std::array<Accessory, 3> kAccessories{{
        {"Hats", &CharacterCustomiser::HatsPanel},
        {"Glasses", &CharacterCustomiser::GlassesPanel},
        {"Moustaches", &CharacterCustomiser::FacialHairPanel},
    }};
    std::vector<std::pair<std::string, Ref<Object>>> pages;
    for (const auto& [name, panel] : kAccessories) {
        Object& page = AddPage(card, std::string(name) + " page");
        // Stores the grid itself, not the page or the well around it, so that children added to it
        // are laid out as cells and scroll.
        customiser.*panel = GridList(page, std::string(name) + " list", Fill(), kItemColumns, kItemCell).Owner();
        pages.emplace_back(name, page);
    }

    Object& skins = AddPage(card, "Skin page");
    // Keeps a strip of 70 free for the face row, whose disc ends 8 + 52 = 60 below the top of the
    // page.
    Object& skinGrid = Add(skins, "Skin swatches", Fill(0, 0, 0, 70)).Owner();
    customiser.Skins = AddSwatches(skinGrid, "Skin", WardrobeSkins(), customiser, &CharacterCustomiser::ChangeSkin);
    Text(skins, "Face text", At(side::kTopLeft, {10, -12}, {200, 44}), "Your face:", 26, kInk, side::kLeft);
    Image& face = Disc(skins, "Face colour", At(side::kTopLeft, {180, -8}, {52, 52}), kWhite);
    face.outline = 3;
    face.outlineColor = kInk;
    customiser.face = face;
    pages.emplace_back("Skin", skins);

    Object& shirts = AddPage(card, "Shirt page");
    customiser.Tops = AddSwatches(shirts, "Shirt", WardrobeClothes(), customiser, &CharacterCustomiser::WearShirt);
    pages.emplace_back("Shirt", shirts);
    Object& trousers = AddPage(card, "Trousers page");
    // Where Tops keeps the images, this field wants the grid that holds them. AddSwatches doesn't
    // return the grid, so it is reached as the parent of the first swatch; that needs at least one
    // piece of clothing, since front() on an empty vector is undefined.
    customiser.PantsPanel =
        AddSwatches(trousers, "Trousers", WardrobeClothes(), customiser, &CharacterCustomiser::WearPant)
            .front()
            ->Owner()
            .Parent();
    pages.emplace_back("Trousers", trousers);
    Object& shoes = AddPage(card, "Shoes page");
    // Reaches the grid through its first swatch, as for the trousers, under the same condition.
    customiser.ShoesPanel = AddSwatches(shoes, "Shoes", WardrobeClothes(), customiser, &CharacterCustomiser::WearShoes)
                                .front()
                                ->Owner()
                                .Parent();
    pages.emplace_back("Shoes", shoes);

    // Comes after all the pages, as the tabs copy the list and close every page but the first, the
    // hats. Seven tabs of 74 with gaps of 6 take 554 of the card's 580, so an eighth would need
    // narrower tabs.
    AddTabs(card, "Wardrobe tabs", At(side::kTop, {0, -58}, {74, 36}), pages);
}

/// Three words and a pitch: what the avatar says to the others.
void AddQuoteMaker(Widget& root, MPMenuUI& menu)
{
    Image& card = Card(root, "Voice card", Around(side::kLeft, {290, 60}, {500, 300}));
    Image& ribbon = Card(card, "Ribbon", Around(side::kTop, {}, {330, 62}), kBlue);
    ribbon.Owner().SetLocalEulerAngles({0, 0, 1.5f});
    Text(ribbon, "Voice title", Fill(16, 2, 16, 0), "Voice quote", 38);
    Paragraph(card, "Voice note", At(side::kTop, {0, -52}, {440, 40}), "What the others hear when you show up.", 21);
    auto& maker = card.Owner().Add<QuoteMaker>();
    card.Owner().Add<SoundSource>();

    Stack& words = Row(card, "Quote words", At(side::kTop, {0, -104}, {0, 64}), 12);
    for (int position = 0; position < QuoteList::kWords; ++position) {
        Image& holder = Shape(words, fmt::format("Word {}", position + 1), Sized(130, 64), kWhite, 14);
        holder.outline = 3;
        holder.outlineColor = kInk;
        // The same position goes to OpenWordList and indexes wordButtons, so the maker can tell
        // which label a picked word belongs to. Despite the field's name, it holds the labels and
        // not the buttons.
        holder.Owner().Add<Button>().onClick = Call(maker, &QuoteMaker::OpenWordList, position);
        maker.wordButtons[static_cast<size_t>(position)] =
            Text(holder, fmt::format("Word {} text", position + 1), Fill(6), "", 24, kInk);
    }
    // The handler drops the new value and SetPitch takes no argument, so the slider is stored in
    // the maker to be read from there.
    maker.pitchSlider = SliderBar(card, "Pitch", At(side::kBottomLeft, {110, 46}, {180, 26}),
                                  {.min = 0.5f, .max = 2.0f, .value = 1.0f, .color = kPurple},
                                  [maker = Ref(maker)](float) { maker->SetPitch(); });
    Text(card, "Pitch text", At(side::kBottomLeft, {24, 44}, {80, 30}), "Pitch", 24, kInk, side::kLeft);
    PushButton(card, "Say it", At(side::kBottomRight, {-24, 30}, {150, 56}), {"Say it", "play", kGreen},
               Call(maker, &QuoteMaker::PlayMyQuote));
    // No animator state covers this panel, so the button has to hide the root itself, then bring
    // back the basic menu and the camera.
    PushButton(root, "Close voice", At(side::kBottomLeft, {36, 30}, {220, 58}), {"Done", "check", kGreen, Key::Escape},
               [menu = Ref(menu), root = Ref<Object>(root.Owner())] {
                   root->SetActive(false);
                   menu->ShowBasicMenu(true);
                   menu->SetCamtarget(MPMenuUI::kMainStation);
               });

    // A child of the root and not of the card, added after it: the list is drawn over the card and
    // disappears with the panel.
    const DialogParts list = Dialog(root, "Word list", {760, 470}, "Pick a word");
    Object& wordTemplate = NewTemplate("Word button");
    Button& button = PushButton(wordTemplate, "Word", Sized(160, 52), {.text = "Word", .color = kBlue});
    // Makes the label the button's first child, ahead of anything else PushButton added. The
    // lookup depends on the button being named "Word".
    button.Owner().FindChild("Word text")->SetSiblingIndex(0);
    maker.wordButton = button.Owner();
    // Four cells of 160 with gaps of 10 are 4 * 170 - 10 = 670 wide, which fits the dialog's 760.
    // Change this sum along with the column count and the cell width below.
    Grid& grid = Add<Grid>(list.card, "Words", At(side::kTop, {0, -62}, {4 * 170 - 10, 0}));
    grid.columns = 4;
    grid.cell = {160, 52};
    // The maker gets the grid and the button template separately, so the words can be added when
    // the list is needed; none are made here.
    maker.wordGrid = grid.Owner();
    maker.wordList = Hidden(list.root);
}

} // namespace

Widget& AddVoicePanel(MPMenuUI& menu)
{
    Widget& root = Add(menu, "Voice panel");
    AddQuoteMaker(root, menu);
    Hidden(root);
    return root;
}

Widget& AddWardrobePanel(MPMenuUI& menu, const LobbySet& set)
{
    Widget& root = Add(menu, "Wardrobe panel");
    auto& customiser = root.Owner().Add<CharacterCustomiser>();
    menu.playerMaker = customiser;
    customiser.zorpTemplate = set.wardrobe;
    // These four are the preview figure's own mounts, so whatever the customiser puts on them is
    // seen on the podium. The wardrobe figure above is a separate one.
    customiser.zorpHead = set.preview.hat;
    customiser.zorpGlasses = set.preview.glasses;
    customiser.zorpMoustaches = set.preview.moustache;
    customiser.zorpBeards = set.preview.beard;
    customiser.playerMesh = set.preview;
    customiser.shopEntry = ShopEntryTemplate();
    customiser.lockSprite = PadlockTemplate();
    customiser.omg = sounds::Jingle();
    customiser.error = sounds::Error();

    Image& card = Card(root, "Wardrobe card", Around(side::kLeft, {320, -10}, {580, 640}));
    Image& ribbon = Card(card, "Ribbon", Around(side::kTop, {}, {330, 62}), kPurple);
    ribbon.Owner().SetLocalEulerAngles({0, 0, -1.5f});
    Text(ribbon, "Wardrobe title", Fill(16, 2, 16, 0), "Wardrobe", 38);
    AddShop(card, customiser);
    // Added after the pages, which makes it a later sibling that is drawn over them. It is sized
    // for shop items, not for the smaller swatches.
    customiser.SelectedRing = AddRing(card, kItemCell);
    PushButton(card, "Shuffle", At(side::kBottomLeft, {30, 22}, {220, 58}), {"Shuffle", "shuffle", kOrange},
               Call(customiser, &CharacterCustomiser::RandomiseMe));
    // Only tells the menu to close. Unlike the voice panel's button it leaves the root alone,
    // because the scene's animator has a state that shows this panel.
    PushButton(card, "Close wardrobe", At(side::kBottomRight, {-30, 22}, {220, 58}),
               {"Done", "check", kGreen, Key::Escape}, Call(menu, &MPMenuUI::OpenKestle, false));
    Hidden(root);
    return root;
}

} // namespace vex
