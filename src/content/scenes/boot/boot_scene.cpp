/*
 * Sets the collision rules and then builds the Boot object, with the game's managers as components
 * and the loader and adverts as children. Content flows one way: textures, tips, maps, words and
 * materials are made by content functions and stored in the components' fields. The loader also
 * receives the widgets of its screen, along with two hidden albums of pictures to put on them.
 */
#include "content/scenes/boot/boot_scene.h"

#include "content/hud/kit.h"
#include "content/scenes/boot/adverts.h"
#include "content/scenes/boot/loading_pictures.h"
#include "content/scenes/boot/match_maps.h"
#include "content/scenes/city/city_model.h"
#include "content/scenes/menu/logo.h"
#include "content/sounds/music.h"
#include "content/sounds/quote_words.h"
#include "content/texts/loading_tips.h"
#include "engine/audio/sound_source.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/layers.h"
#include "game/core/state/loader.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/costume/quotes.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/player/capture/mouse_capture.h"

namespace vex {
namespace {

using namespace ui;

// Must stay below the adverts' order of 200, or the loading screen would cover them.
constexpr int kLoadingScreenOrder = 100;

/// Covers the corners of the widest screen however it is turned, and after it has shrunk a little.
constexpr float kBackgroundSize = 1960.0f;

/// A hidden object whose children carry the pictures.
Object& AddAlbum(Object& parent, std::string name, const std::vector<TexturePtr>& pictures)
{
    // Hidden so that the pictures are not drawn where they are; the album is a store whose
    // children keep the order of the list.
    Object& album = Hidden(parent.AddChild(std::move(name)));
    for (const TexturePtr& picture : pictures)
        Photo(album, "Picture", Fill(), picture);
    return album;
}

void AddTipBar(Widget& screen, Loader& loader)
{
    // Anchored to both bottom corners, the bar is as wide as the screen at any shape, and 104
    // high. The zero adds nothing to the width.
    constexpr Box kAlongTheBottom{side::kBottomLeft, side::kBottomRight, side::kBottom, {}, {0, 104}};
    Image& bar = Shape(screen, "Tip bar", kAlongTheBottom, kInk);
    Icon(bar, "Bulb", At(side::kLeft, {36, 0}, {52, 52}), "lightbulb", kYellow);
    // Starts empty, as the loader supplies the tip. The insets keep long tips off their
    // neighbours: the bulb ends 88 from the left, and the word on the right begins 230 from that
    // edge.
    loader.tipTxt = Paragraph(bar, "Loading tip", Fill(108, 12, 250, 12), "", 27, kPaper, side::kLeft);
    Text(bar, "Loading", At(side::kRight, {-100, 0}, {130, 40}), "Loading", 28, kYellow, side::kRight);
    // Placed by its centre, so that it turns on the spot.
    loader.loadingIcon = Icon(bar, "Spinner", Around(side::kRight, {-60, 0}, {52, 52}), "steering", kYellow).Owner();
}

void AddLoader(Object& object)
{
    auto& music = object.Add<SoundSource>();
    music.clip = sounds::LoadingMusic();
    music.loops = true;
    // The music makes no sound until something raises its volume.
    music.volume = 0.0f;

    auto& loader = object.Add<Loader>();
    loader.tips = LoadingTips();
    loader.restartTips = RestartTips();
    loader.backR = {0, 0, -4};
    loader.slideSpeed = 12.0f;

    Canvas& screen = AddScreen(object.AddChild("Loading screen"), kLoadingScreenOrder);
    screen.claim = Claim::Keyboard;
    loader.bg = Shape(screen, "Background", Sized(kBackgroundSize, kBackgroundSize), kWhite);
    // A point without size, 130 right of the middle and 40 above it. The character hangs from it,
    // so its own offset is measured from here and not from the screen.
    Widget& stage = Add(screen, "Stage", Centered({130, 40}, {}));
    loader.zorpImg = Shape(stage, "Character", Sized(600, 600), kWhite);
    AddLogo(screen, Centered({-290, 90}, kLogoSize));
    AddTipBar(screen, loader);
    loader.bgs = AddAlbum(object, "Backgrounds", LoadingBackgrounds());
    loader.zorps = AddAlbum(object, "Characters", LoadingCharacters());
}

} // namespace

void BuildBootScene()
{
    // Comes before any object is made, so the layer rules already hold when the first collider
    // appears.
    ApplyCollisionMatrix();

    Object& boot = NewObject("Boot");
    boot.Add<DDOL>();
    boot.Add<MouseCapture>();
    boot.Add<AdManager>();
    auto& progress = boot.Add<ProgressManager>();
    // The tree material is the one that AddTree draws the city's trees with, so a change made to
    // it through this list shows on those trees.
    progress.treeMats = {TheCityModel().treeMaterial};
    progress.vegtationMats = {TheCityModel().grassMaterial};
    boot.Add<QuoteList>().allWords = sounds::QuoteWords();
    boot.Add<NetManager>().mapInfos = MatchMaps();
    AddLoader(boot.AddChild("Loader"));
    AddAdScreen(boot.AddChild("Adverts"));
}

} // namespace vex
