#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"
#include "game/core/state/costume.h"

namespace vex {

class Figure;
class Image;
class KestleItem;
class Label;
class SoundSource;
class ZorpTemplate;

/// The wardrobe of the multiplayer menu: free skins and clothes, and hats, glasses and moustaches that a prize chest
/// unlocks one at a time. It dresses the preview figure and keeps the run's costume, which it saves when it closes.
class CharacterCustomiser : public Component {
public:
    /// Follows the persistent folder's path.
    static constexpr std::string_view kCostumeFile = "/Animation.anm";
    /// The hat that every player owns from the start.
    static constexpr int kFreeHat = 42;

    /// The three kinds of accessory, each with its own grid and its own unlock keys.
    enum class Category { Hats, Glasses, FacialHair };

    Ref<ZorpTemplate> zorpTemplate; ///< Replaced, when the shop is built, by a working copy hung above it.
    Ref<Object> zorpHead;           ///< Where the worn hat hangs; its first child is the hat.
    Ref<Object> zorpGlasses;
    Ref<Object> zorpMoustaches;
    Ref<Object> zorpBeards;
    Ref<Object> SelectedRing; ///< Moved onto the last choice.

    Ref<Object> HatsPanel;
    Ref<Object> GlassesPanel;
    Ref<Object> FacialHairPanel;
    Ref<Object> PantsPanel; ///< The trousers' swatches, which are copies of `Tops`.
    Ref<Object> ShoesPanel;
    std::vector<Ref<Image>> Tops; ///< Their pictures dress the shirt, the trousers and the shoes.
    std::vector<Ref<Image>> Skins;
    Ref<Image> face; ///< Takes the colour of the chosen skin.
    Ref<Figure> playerMesh;

    Ref<Object> shopEntry; ///< The template of a grid entry: a picture with a button.
    Ref<Object> lockSprite;
    SoundClip omg;   ///< A prize.
    SoundClip error; ///< A locked item refused.
    Ref<Image> prizeImage;
    Ref<Label> prizeName;

    void MakeKestleStore();
    /// Reads the saved costume into the run state. A damaged file is set aside and the costume stays as it was.
    void GetAnimations();
    /// Saves the run's costume.
    void MakeAnimations();
    /// Dresses the preview in the run's costume.
    void LoadCostume();

    void ChangeSkin(int i);
    void WearShirt(int i);
    void WearPant(int i);
    void WearShoes(int i);
    void WearHat(int i);
    void WearGlasses(int i);
    void WearFacialHear(int i);
    void RandomiseMe();
    /// The prize chest's reward: an accessory, perhaps one that is owned already.
    void UnlockKestleItem();

    /// The unlock key of an item, which item 0 of each kind never needs.
    static std::string KeyOf(Category category, int i);
    static bool IsUnlocked(Category category, int i);

private:
    struct Kind;
    static const Kind& KindOf(Category category);

    void Wear(Category category, int i);
    void BuildGrid(Category category);
    void PutRingOn(Object& entry);
    void Dress();
    int EntryCount(Category category) const;
    std::vector<Ref<KestleItem>> ItemsOf(Category category) const;
    Object& PanelOf(Category category) const;
    bool IsShown() const;
    /// On the audio source of the panel's parent.
    void Play(const SoundClip& clip) const;

    int loopC = 0; ///< Entries made in the grid being built.
    // What the preview wears, by swatch.
    int skin = 0;
    int shirt = 0;
    int pant = 0;
    int shoes = 0;
};

} // namespace vex
