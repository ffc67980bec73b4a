/*
 * Builds the advert screen in full at start-up: two banners and a panel with a poster for each
 * entry of one table. AddAdScreen puts an AdScreen on the root and hands it the finished objects
 * through its fields, so the widgets made here hold layout and the component holds the running
 * state. The banners and the panel are left hidden. Posters and banners draw their words, colour
 * and product picture from the same entries.
 */
#include "content/scenes/boot/adverts.h"

#include "content/hud/kit.h"
#include "content/models/novelties/novelties.h"
#include "content/scenes/boot/loading_pictures.h"
#include "content/sounds/music.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/render/picture.h"
#include "game/core/ads/ad_screen.h"

namespace vex {
namespace {

using namespace ui;

constexpr int kAdvertOrder = 200; ///< Over the loading screen.
constexpr Vec2 kPosterSize{1040, 540};

// The model is a function rather than a mesh, which lets the table be constexpr and puts off
// building the mesh until a picture is taken.
struct Advert {
    const char* product;
    const char* slogan;
    const char* sticker;
    const char* smallPrint;
    Color color;
    MeshPtr (*model)();
};

// Posters follow this order, and the banners pick entries 1 and 2 by index, so moving an entry
// changes what the banners show. Line breaks in the stickers are set by hand.
constexpr Advert kAdverts[] = {
    {"Duck & Cover", "The only insurer that never sends a bill. It needs its own.", "QUOTES IN\nA QUACK",
     "Does not cover ducks, covers, or anything that has happened.", kBlue, novelties::RubberDuck},
    {"Rock 2", "It sits. It stays. And now it watches.", "NO\nBATTERIES",
     "Will not fetch. Will, in a sense, roll over.", kGreen, novelties::PetRock},
    {"Diet Air", "All the nothing you love, with half the calories.", "NOW 30%\nEMPTIER",
     "Contents may have left during opening.", kOrange, novelties::TinOfAir},
    {"Dough Nought", "Buy the doughnut, and the middle is absolutely free!", "POLICE\nAPPROVED",
     "One hole for each customer. Holes cannot be returned.", kPurple, novelties::Doughnut},
};

TexturePtr ProductShot(const Advert& advert, int pixels)
{
    const PictureSetup setup{
        .width = pixels, .height = pixels, .rotation = Euler(12, 205, 0), .lens = {.fieldOfView = 30}, .fill = 0.92f};
    // Capturing by reference relies on the advert outliving the call, which holds because callers
    // pass elements of the static table.
    return MakePicture(setup, [&advert] { return std::vector{Model{advert.model()}}; });
}

StateMachinePtr HardSell()
{
    // The names must match the children that AddPoster makes. In each one-second loop the product
    // swings once between -6 and 6 degrees, while the sticker swells twice, to 1.12 of its size.
    return Playing(Clip::Loop("Hard sell", 1.0f)
                       .Turn("Product", {{0, {0, 0, -6}}, {0.5f, {0, 0, 6}}})
                       .Scale("Sticker", {{0, 1}, {0.25f, 1.12f}, {0.5f, 1}, {0.75f, 1.12f}}));
}

Object& AddPoster(Parent frame, const Advert& advert)
{
    Widget& poster = Add(frame, advert.product, Fill(10));
    // The rays are far larger than the poster and would spill over its frame without the mask.
    // They need the size: centred 270 left of the middle, a 1600 square reaches 530 to the right,
    // just past the poster's edge at 510.
    poster.mask = Widget::Mask::Box;
    Photo(poster, "Rays", Centered({-270, 0}, {1600, 1600}), Sunburst(advert.color));
    Photo(poster, "Product", Centered({-270, 0}, {420, 420}), ProductShot(advert, 512));
    Text(poster, "Name", Centered({220, 150}, {520, 110}), advert.product, 88, kYellow);
    Paragraph(poster, "Slogan", Centered({220, 30}, {480, 120}), advert.slogan, 36, kWhite);
    Image& sticker = Card(poster, "Sticker", Centered({270, -120}, {250, 104}), kRed);
    sticker.Owner().SetLocalEulerAngles({0, 0, 7});
    Text(sticker, "Boast", Fill(12), advert.sticker, 32);
    Text(poster, "Small print", At(side::kBottomRight, {-18, 10}, {640, 26}), advert.smallPrint, 18, kWhite,
         side::kRight);
    // Real time keeps the poster moving while game time is slowed or stopped.
    poster.Owner().Add<Animator>(HardSell()).usesRealTime = true;
    return poster.Owner();
}

void AddFullScreenAdverts(Canvas& canvas, AdScreen& screen)
{
    Image& panel = Shape(canvas, "Advert", Fill(), kInk);
    panel.claim = Claim::Keyboard;
    // The jingle belongs to the panel and starts when it is enabled, so whoever shows the panel
    // need not start the sound as well.
    auto& jingle = panel.Owner().Add<SoundSource>();
    jingle.clip = sounds::HappyTune();
    jingle.playsOnEnable = true;
    panel.Owner().Add<AdSurround>().screen = screen;
    Image& frame = Card(panel, "Frame", Sized(kPosterSize.x, kPosterSize.y));
    frame.blocksPointer = true; // A click on the poster is for the advert.
    // The posters lie on top of one another, each filling the same frame. The heading, countdown,
    // progress bar and close button are made once, outside the posters, and serve whichever is
    // showing.
    for (const Advert& advert : kAdverts)
        screen.adverts.emplace_back(AddPoster(frame, advert));
    Text(frame, "Heading", At(side::kTopLeft, {6, 50}, {600, 36}), "A word from our imaginary sponsors", 24, kPaper,
         side::kLeft);
    // The text starts empty for AdScreen to fill. The offset of -58 drops it below the frame,
    // clear of the poster.
    screen.countdown =
        Text(frame, "Countdown", At(side::kBottomLeft, {6, -58}, {270, 36}), "", 26, kPaper, side::kLeft);
    screen.progress = Bar(frame, "Advert progress", At(side::kBottomRight, {0, -52}, {750, 24}), kYellow);
    PushButton(frame, "Close advert", Around(side::kTopRight, {}, {64, 64}),
               {.icon = "close", .color = kRed, .key = Key::Escape}, Call(screen, &AdScreen::Skip));
    screen.panel = Hidden(panel);
}

/// `gap` is how far the banner stands in from its edge of the screen.
Object& AddBanner(Canvas& canvas, std::string name, Vec2 edge, float gap, const Advert& advert)
{
    // An edge's anchor lies half a unit from the centre, so doubling the difference gives a step
    // of length one pointing inwards. A gap of 16 at the top becomes {0, -16}, and 48 at the
    // bottom becomes {0, 48}.
    Image& banner =
        Card(canvas, std::move(name), At(edge, (side::kCenter - edge) * 2.0f * gap, {500, 64}), advert.color);
    Photo(banner, "Product", At(side::kLeft, {10, 0}, {54, 54}), ProductShot(advert, 128));
    // The left inset of 74 clears the picture, which ends at 64. The name also stops 50 short of
    // the right edge, because the label in that corner takes up 40; the slogan runs beneath the
    // label and can go further.
    Text(banner, "Name", Fill(74, 30, 50, 4), advert.product, 24, kYellow, side::kLeft);
    Text(banner, "Slogan", Fill(74, 8, 14, 34), advert.slogan, 17, kWhite, side::kLeft);
    Text(banner, "Label", At(side::kTopRight, {-12, -7}, {28, 20}), "Ad", 15);
    return Hidden(banner);
}

} // namespace

void AddAdScreen(Object& root)
{
    Canvas& canvas = AddScreen(root, kAdvertOrder);
    auto& screen = root.Add<AdScreen>();
    constexpr float kGap = 16.0f;
    constexpr float kAboveKeyHints = 48.0f; // The row of key hints runs along the foot of the screen.
    screen.topBanner = AddBanner(canvas, "Top banner", side::kTop, kGap, kAdverts[1]);
    screen.bottomBanner = AddBanner(canvas, "Bottom banner", side::kBottom, kAboveKeyHints, kAdverts[2]);
    AddFullScreenAdverts(canvas, screen);
}

} // namespace vex
