#include "game/core/state/loader.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/game_manager.h"
#include "game/core/state/progress_manager.h"
#include "game/core/state/scene_index.h"

namespace vex {
namespace {

// Per second of real time: an advert or a tutorial may have stopped game time as the scene came up.
constexpr float kFadeSpeed = 10.0f;
constexpr float kMusicFadeSpeed = 1.0f;
constexpr float kShrinkSpeed = 0.01f;
constexpr float kIconTurnSpeed = 200.0f;

constexpr float kSmallestBackground = 0.8f;
constexpr Vec2 kCharacterStart{125, 0};
constexpr int kCharacterPictures = 3;

/// Whether the scene is one that must not be loaded over itself, and is the active one. The city may be: that is how
/// it restarts.
bool RefusesReload(int index)
{
    constexpr int kLastScene = 10;
    if (index != scenes::ActiveIndex())
        return false;
    if (index == kLastScene)
        LogInfo("same scene");
    else if (index >= kYardScene && index <= kMatchScene)
        LogInfo("scene already Loaded scene{}", index);
    else
        return false;
    return true;
}

const Sprite& RandomSprite(const Object& pictures, int count)
{
    return pictures.Child(Random().Int(0, count))->Get<Image>()->sprite;
}

} // namespace

void Loader::OnCreate()
{
    Instance = this;
    aud = Get<SoundSource>();
    group = Screen().Get<Widget>();
}

void Loader::OnStart()
{
    SelectScene();
}

void Loader::OnFrame()
{
    if (!Screen().IsActiveSelf())
        return;
    const float level = IsLoading ? 1.0f : 0.0f;
    group->alpha = MoveTowards(group->alpha, level, kFadeSpeed * RealFrameTime());
    aud->volume = MoveTowards(aud->volume, level, kMusicFadeSpeed * RealFrameTime());
    if (IsLoading)
        DriftPictures();
    else if (aud->volume == 0.0f && group->alpha == 0.0f) {
        // Faded out, the music would otherwise loop on unheard until the next load restarts it.
        aud->Stop();
        DisableObjects();
    }
}

void Loader::DriftPictures()
{
    const float elapsed = RealFrameTime();
    Object& character = zorp->Owner();
    character.SetLocalPosition(character.LocalPosition() + character.LocalRotation() * kRight * slideSpeed * elapsed);
    backG->SetLocalScale(MoveTowards(backG->LocalScale(), kOne * kSmallestBackground, kShrinkSpeed * elapsed));
    backG->Rotate(backR * elapsed);
    loadingIcon->Rotate({0, 0, kIconTurnSpeed * elapsed});
}

void Loader::StartLoading(int index, int delay)
{
    if (RefusesReload(index) || IsLoading)
        return;
    SelectScene();
    IsLoading = true;
    aud->Play();
    Run(LoadAfter(index, delay));
    const bool isRestart = index == kCityScene && ProgressManager::Instance->deaths > 0;
    tipTxt->text = Random().Pick(isRestart ? restartTips : tips);
}

Sequence Loader::LoadAfter(int index, int delay)
{
    co_await Seconds(static_cast<float>(delay));
    // The last frame drawn stays up while the scene is built, so the screen must have faded in by then.
    co_await Until([this] { return group->alpha == 1.0f; });
    scenes::Load(index);
}

void Loader::SelectScene()
{
    if (backG)
        ShowPictures(false);
    backG = bg->Owner();
    bg->sprite = RandomSprite(*bgs, bgs->ChildCount());
    zorp = zorpImg;
    zorpImg->sprite = RandomSprite(*zorps, kCharacterPictures);
    backG->SetLocalScale(kOne);
    backG->SetLocalRotation({});
    zorp->SetAnchoredPosition(kCharacterStart);
    ShowPictures(true);
    Screen().SetActive(true);
}

void Loader::ShowPictures(bool show)
{
    backG->SetActive(show);
    zorp->Owner().SetActive(show);
}

void Loader::DisableObjects()
{
    bg->sprite = {};
    zorpImg->sprite = {};
    Screen().SetActive(false);
}

void FirstLoad::OnStart()
{
    if (GameManager::Instance->firstLoad++ == 0)
        Loader::Instance->IsLoading = false;
}

void DDOL::OnCreate()
{
    scenes::KeepAcrossLoads(Owner());
    scenes::Load(kMenuScene);
}

} // namespace vex
