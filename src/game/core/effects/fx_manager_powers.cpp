/*
 * Runs slow motion and the freeze power from one shared bar, powerTimer. SLowMo sets powerActive,
 * which makes UpdatePowersBar drain the bar and end the power when it runs out. SloMoShort leaves
 * powerActive alone and ends by a timer.
 */
#include "game/core/audio/mixer_groups.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/player/look/look.h"

namespace vex {
namespace {

constexpr float kSlowPitch = 0.7f;
constexpr float kSlowLookShare = 0.5f;
constexpr float kBarToFreeze = 99.0f; ///< The bar must be fuller than this.

} // namespace

void FxManager::SloMoButton()
{
    if (IsSlowMo)
        NormalMo();
    else
        SLowMo(slowMoScale);
}

void FxManager::FreezePowButton()
{
    if (IsUsingFreezePow)
        GameManager::Instance->UnFreezeRBs();
    else if (powerTimer > kBarToFreeze)
        GameManager::Instance->FreezeStuffAround();
}

void FxManager::SLowMo(float scale)
{
    SlowTime(scale);
    powerActive = true;
    powRefillTime = slowMoDrainTime;
    UIManager::Instance->HighlightPowBtn(UIManager::Instance->SlowMoBTN, true);
}

void FxManager::NormalMo()
{
    NormalMoShort();
    powerActive = false;
    UIManager::Instance->HighlightPowBtn(UIManager::Instance->SlowMoBTN, false);
}

void FxManager::SloMoShort(float scale, float delay)
{
    if (IsSlowMo)
        return;
    SlowTime(scale);
    After(delay, &FxManager::NormalMoShort);
}

void FxManager::NormalMoShort()
{
    IsSlowMo = false;
    SetTimeScale(1.0f);
    SetPhysicsStep(kDefaultPhysicsStep);
    if (look)
        look->sensitivity = look->iniSensitivity;
    Mixer::Set(mixer::kSlowMotionPitch, 1.0f);
}

void FxManager::SlowTime(float scale)
{
    IsSlowMo = true;
    SetTimeScale(TimeScale() * scale);
    // The step shrinks with the time scale, so physics still runs as many steps per real second:
    // at 0.5, half the game time passes in steps half as long.
    SetPhysicsStep(PhysicsStep() * scale);
    // At a scale of 0.25 the factor is 0.5 / 0.25 = 2. The scale must not be zero.
    if (look)
        look->sensitivity *= kSlowLookShare / scale;
    Mixer::Set(mixer::kSlowMotionPitch, kSlowPitch);
}

void FxManager::UpdatePowersBar()
{
    UIManager& hud = *UIManager::Instance;
    if (powerActive) {
        // Testing before subtracting lets the bar dip just below zero; the power then ends on the
        // next call.
        if (powerTimer >= 0.0f)
            powerTimer -= FrameTime() * (IsSlowMo ? slowMoDrainTime : freezePowDrainTime);
        else if (IsUsingFreezePow)
            GameManager::Instance->UnFreezeRBs();
        else
            NormalMo();
        hud.UpdatePowerBar(powerTimer);
    } else if (powerTimer <= kFullBar) {
        powerTimer += FrameTime() * powRefillTime;
        hud.UpdatePowerBar(powerTimer);
    } else {
        hud.freezeBtn->color = kWhite;
    }
}

} // namespace vex
