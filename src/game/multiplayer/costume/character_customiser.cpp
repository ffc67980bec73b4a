/*
 * Builds the accessory grids, dresses the preview and keeps each accepted choice in
 * ProgressManager's myCostume. Hats, glasses and moustaches share one path: KindOf maps a category
 * to its mount, panel, costume field and item list, and Wear does the rest. Skin and clothes go
 * through Dress, which textures the figure from four swatch indices. MakeKestleStore has to build
 * the grids before LoadCostume, since an empty grid counts no entries and turns each accessory id
 * into 0. GetAnimations and MakeAnimations move myCostume between the run and the save file.
 */
#include "game/multiplayer/costume/character_customiser.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/storage/storage.h"
#include "engine/ui/buttons.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/figure.h"
#include "game/core/saves/save_file.h"
#include "game/core/state/progress_manager.h"
#include "game/player/face/zorp_template.h"

namespace vex {
namespace {

constexpr SaveFile kCostumeSave{CharacterCustomiser::kCostumeFile, "KestleSave"};
constexpr const char* kCostumeMember = "myCostume";
constexpr float kCopyHeight = 100.0f; ///< How far above the catalogue its working copy hangs.
constexpr float kBareEntryScale = 0.75f;

/// The costume's members, in the order in which they are saved and sent.
constexpr std::array<std::pair<const char*, int Costume::*>, 8> kCostumeMembers{{
    {"hatId", &Costume::hatId},
    {"eyewearId", &Costume::eyewearId},
    {"facialHair", &Costume::facialHair},
    {"beardId", &Costume::beardId},
    {"skinId", &Costume::skinId},
    {"shirtId", &Costume::shirtId},
    {"pantId", &Costume::pantId},
    {"shoesId", &Costume::shoesId},
}};

Record CostumeRecord(const Costume& costume)
{
    Record record{"Costume", {}};
    for (const auto& [name, field] : kCostumeMembers)
        record.members.push_back({name, costume.*field});
    return record;
}

/// An id that is no entry falls back to the first.
int InRange(int id, int count)
{
    return id >= 0 && id < count ? id : 0;
}

} // namespace

struct CharacterCustomiser::Kind {
    const char* keyPrefix;
    Ref<Object> CharacterCustomiser::*mount;
    Ref<Object> CharacterCustomiser::*panel;
    int Costume::*field;
    std::vector<Ref<KestleItem>> (ZorpTemplate::*items)() const;
};

const CharacterCustomiser::Kind& CharacterCustomiser::KindOf(Category category)
{
    // The rows stand in the order of Category, because the enum's value is the index: Glasses is 1
    // and picks the "ew" row. `at` throws on a value past the table.
    static const std::array<Kind, 3> kKinds{{
        {"hw", &CharacterCustomiser::zorpHead, &CharacterCustomiser::HatsPanel, &Costume::hatId,
         &ZorpTemplate::GetHats},
        {"ew", &CharacterCustomiser::zorpGlasses, &CharacterCustomiser::GlassesPanel, &Costume::eyewearId,
         &ZorpTemplate::GetGlasses},
        {"fh", &CharacterCustomiser::zorpMoustaches, &CharacterCustomiser::FacialHairPanel, &Costume::facialHair,
         &ZorpTemplate::GetMoustaches},
    }};
    return kKinds.at(static_cast<size_t>(category));
}

// Hat 42, for example, is kept under "hw42". The key holds an index, so reordering the catalogue's
// items would move unlocks to other items.
std::string CharacterCustomiser::KeyOf(Category category, int i)
{
    return KindOf(category).keyPrefix + std::to_string(i);
}

bool CharacterCustomiser::IsUnlocked(Category category, int i)
{
    return i == 0 || Settings().GetInt(KeyOf(category, i)) == 1;
}

void CharacterCustomiser::Play(const SoundClip& clip) const
{
    // The panel may never have been shown, so its parent's source is looked up each time.
    if (const Ref<SoundSource> source = Owner().Parent()->Get<SoundSource>())
        source->PlayOneShot(clip);
}

bool CharacterCustomiser::IsShown() const
{
    return Owner().IsActive();
}

std::vector<Ref<KestleItem>> CharacterCustomiser::ItemsOf(Category category) const
{
    return ((*zorpTemplate).*KindOf(category).items)();
}

Object& CharacterCustomiser::PanelOf(Category category) const
{
    return *(this->*KindOf(category).panel);
}

int CharacterCustomiser::EntryCount(Category category) const
{
    return PanelOf(category).ChildCount();
}

void CharacterCustomiser::MakeKestleStore()
{
    // Has to come before the grids are built, because BuildGrid puts a lock on an entry whose key
    // is not yet set.
    Settings().SetInt(KeyOf(Category::Hats, kFreeHat), 1);
    Object& copy = Clone(zorpTemplate->Owner(), zorpTemplate->Position() + kUp * kCopyHeight, zorpTemplate->Rotation());
    zorpTemplate = copy.Get<ZorpTemplate>();
    for (const Category category : {Category::Hats, Category::Glasses, Category::FacialHair})
        BuildGrid(category);
}

void CharacterCustomiser::BuildGrid(Category category)
{
    Object& panel = PanelOf(category);
    loopC = 0;
    for (const Ref<KestleItem>& item : ItemsOf(category)) {
        // The entry's place in the panel has to equal the item's index, since Wear uses one number
        // for both. That is why a null item still gets an entry, named "Empty", and why the panel
        // must hold no children beforehand.
        const int i = loopC++;
        Object& entry = Clone(*shopEntry, &panel);
        entry.name = item ? item->Owner().name : "Empty";
        entry.SetActive(true);
        entry.SetLocalPose({}, {});
        entry.SetLocalScale(Vec3(i == 0 ? kBareEntryScale : 1.0f));
        if (item)
            entry.Get<Image>()->sprite = item->uiSprite;
        if (!IsUnlocked(category, i))
            Clone(*lockSprite, &entry).SetActive(true);
        entry.Get<Button>()->onClick = [self = Ref(*this), category, i] { self->Wear(category, i); };
    }
}

// Swaps the item on the mount, records its index in the run's costume and moves the ring. A locked
// or out-of-range index changes none of these, so the preview and myCostume both keep the former
// item.
void CharacterCustomiser::Wear(Category category, int i)
{
    const Kind& kind = KindOf(category);
    const std::vector<Ref<KestleItem>> items = ItemsOf(category);
    if (!IsUnlocked(category, i) || i < 0 || i >= std::ssize(items)) {
        if (IsShown())
            Play(error);
        return;
    }
    Object& mount = *(this->*kind.mount);
    for (const Ref<Object>& worn : mount.ChildRefs())
        Destroy(worn);
    // A null item means wearing nothing: the mount has just been emptied and stays so, and the
    // index is still recorded below.
    if (const Ref<KestleItem>& item = items[static_cast<size_t>(i)]) {
        const Object& original = item->Owner();
        Object& copy = Clone(original, &mount);
        copy.SetLocalPose(original.LocalPosition(), original.LocalRotation());
        copy.SetActive(true);
    }
    ProgressManager::Instance->myCostume.*kind.field = i;
    if (i < EntryCount(category))
        PutRingOn(*PanelOf(category).Child(i));
}

void CharacterCustomiser::WearHat(int i)
{
    Wear(Category::Hats, i);
}

void CharacterCustomiser::WearGlasses(int i)
{
    Wear(Category::Glasses, i);
}

void CharacterCustomiser::WearFacialHear(int i)
{
    Wear(Category::FacialHair, i);
}

void CharacterCustomiser::PutRingOn(Object& entry)
{
    SelectedRing->SetParent(entry, Keep::LocalPose);
    SelectedRing->SetLocalPosition({});
    SelectedRing->SetActive(true);
}

// Sets all four textures together from the stored swatch indices, so changing one garment keeps
// the other three. The indices must be in range by now, since `at` throws otherwise.
void CharacterCustomiser::Dress()
{
    const auto textureOf = [](const std::vector<Ref<Image>>& swatches, int i) -> const Texture& {
        return *swatches.at(static_cast<size_t>(i))->sprite.texture;
    };
    playerMesh->Wear(textureOf(Skins, skin), textureOf(Tops, shirt), textureOf(Tops, pant), textureOf(Tops, shoes));
}

// Dress reads `skin`, so it has to follow the update. An index past the list becomes 0: with 6
// skins, 9 gives 0 and 5 stays 5.
void CharacterCustomiser::ChangeSkin(int i)
{
    skin = InRange(i, static_cast<int>(Skins.size()));
    Dress();
    face->color = Skins[static_cast<size_t>(skin)]->sprite.texture->ColorAt(0, 0);
    ProgressManager::Instance->myCostume.skinId = skin;
    PutRingOn(Skins[static_cast<size_t>(skin)]->Owner());
}

void CharacterCustomiser::WearShirt(int i)
{
    shirt = InRange(i, static_cast<int>(Tops.size()));
    Dress();
    ProgressManager::Instance->myCostume.shirtId = shirt;
    PutRingOn(Tops[static_cast<size_t>(shirt)]->Owner());
}

// The index is bounded by the size of Tops, while the ring goes on the child of PantsPanel with
// the same index, so that panel must match Tops in order and number.
void CharacterCustomiser::WearPant(int i)
{
    pant = InRange(i, static_cast<int>(Tops.size()));
    Dress();
    ProgressManager::Instance->myCostume.pantId = pant;
    PutRingOn(*PantsPanel->Child(pant));
}

void CharacterCustomiser::WearShoes(int i)
{
    shoes = InRange(i, static_cast<int>(Tops.size()));
    Dress();
    ProgressManager::Instance->myCostume.shoesId = shoes;
    PutRingOn(*ShoesPanel->Child(shoes));
}

// Accessory ids are bounded here by the grid entries, swatch ids by the methods that wear them.
// With 10 hats, a saved hatId of 12 becomes 0.
void CharacterCustomiser::LoadCostume()
{
    Costume& costume = ProgressManager::Instance->myCostume;
    // A costume saved by a game with more items, or a damaged one, keeps what it can.
    costume.hatId = InRange(costume.hatId, EntryCount(Category::Hats));
    costume.eyewearId = InRange(costume.eyewearId, EntryCount(Category::Glasses));
    costume.facialHair = InRange(costume.facialHair, EntryCount(Category::FacialHair));
    const Costume wanted = costume;
    ChangeSkin(wanted.skinId);
    WearShirt(wanted.shirtId);
    WearPant(wanted.pantId);
    WearShoes(wanted.shoesId);
    WearHat(wanted.hatId);
    WearGlasses(wanted.eyewearId);
    WearFacialHear(wanted.facialHair);
}

// The picks go through the same methods as the player's clicks, so a locked accessory is refused
// and the former one stays on, while swatches have no locks.
void CharacterCustomiser::RandomiseMe()
{
    if (HatsPanel->ChildCount() == 0)
        MakeKestleStore();
    WearHat(Random().Int(0, EntryCount(Category::Hats)));
    WearGlasses(Random().Int(0, EntryCount(Category::Glasses)));
    WearFacialHear(Random().Int(0, static_cast<int>(zorpTemplate->GetMoustaches().size())));
    const int swatches = static_cast<int>(Tops.size());
    ChangeSkin(Random().Int(0, static_cast<int>(Skins.size())));
    WearShirt(Random().Int(0, swatches));
    WearPant(Random().Int(0, swatches));
    WearShoes(Random().Int(0, swatches));
}

void CharacterCustomiser::UnlockKestleItem()
{
    prizeImage->Owner().Parent()->Parent()->SetActive(true);
    const auto category = static_cast<Category>(Random().Int(0, 3));
    Object& panel = PanelOf(category);
    // Starts from 1 because item 0 is never locked. The grid has to be built by now, as the
    // prize's picture and name are read from its entry. A prize already owned skips the unlocking
    // and is shown just the same.
    const int i = Random().Int(1, panel.ChildCount());
    Object& entry = *panel.Child(i);
    if (!IsUnlocked(category, i)) {
        Destroy(entry.Child(0));
        Settings().SetInt(KeyOf(category, i), 1);
    }
    prizeImage->sprite = entry.Get<Image>()->sprite;
    prizeName->text = entry.name;
    Play(omg);
}

void CharacterCustomiser::GetAnimations()
{
    // Filled member by member and copied back only on Loaded, so a record that lacks, say, shirtId
    // cannot leave myCostume half changed.
    Costume loaded = ProgressManager::Instance->myCostume;
    const LoadResult result = kCostumeSave.Read([&](const Record& record) {
        const Record* costume = record.Find<Record>(kCostumeMember);
        if (!costume)
            return false;
        for (const auto& [name, field] : kCostumeMembers) {
            const std::int32_t* value = costume->Find<std::int32_t>(name);
            if (!value)
                return false;
            loaded.*field = *value;
        }
        return true;
    });
    if (result == LoadResult::Loaded)
        ProgressManager::Instance->myCostume = loaded;
    else if (result == LoadResult::Absent)
        LogInfo("No animations found");
    else
        LogWarning("The costume file was damaged and has been set aside");
}

void CharacterCustomiser::MakeAnimations()
{
    if (!kCostumeSave.Write({{kCostumeMember, CostumeRecord(ProgressManager::Instance->myCostume)}}))
        LogWarning("The costume could not be saved");
}

} // namespace vex
