/*
 * Carries out what the player's buttons and keys ask for. A context press goes to whichever offer
 * is on screen, and the handler behind it passes the work to the bank, the inventory, the game
 * manager or another owner of the state. Handlers that need an object ask the grabber for it at
 * the moment of the press, so if nothing is in view by then they do nothing.
 */
#include "game/core/hud/ui_manager.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/saves/inventory.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/grabber.h"
#include "game/player/weapons/gun_id.h"
#include "game/player/weapons/shooter.h"
#include "game/world/props/interactable.h"

namespace vex {
namespace {

constexpr int kLeastCash = 10;
constexpr int kMostCash = 35;

} // namespace

void UIManager::PressContextButton()
{
    // The order of the rows is the rule: with both driveButton and grabBtn showing, the press
    // enters or leaves the vehicle and nothing is grabbed.
    const std::pair<Ref<Object>, void (*)(UIManager&)> byPrecedence[] = {
        {driveButton, [](UIManager& hud) { hud.EnterExitCar(); }},
        {moneyButton, [](UIManager& hud) { hud.CollectMoney(); }},
        {weaponBuyButton, [](UIManager& hud) { hud.BuyTryWeapon(true); }},
        {ammoButton, [](UIManager& hud) { hud.BuyAmmo(); }},
        {grabBtn, [](UIManager& hud) { hud.GrabStuff(); }},
        {interactBtn, [](UIManager& hud) { hud.Interact(); }},
        {garageBtn, [](UIManager& hud) { hud.BuyProperty(); }},
        {doorBtn, [](UIManager& hud) { hud.OpenDoor(); }},
    };
    for (const auto& [button, press] : byPrecedence) {
        if (button->IsActiveSelf())
            return press(*this);
    }
}

void UIManager::CollectMoney()
{
    const Ref<Object> seen = grabber->GetObjectInView();
    if (seen && seen->HasTag(tag::kMoney)) {
        // The + 1 lets kMostCash itself be drawn, so a find pays 10 to 35.
        Bank::Instance->CollectMoney(Random().Int(kLeastCash, kMostCash + 1));
        Destroy(seen);
    } else if (seen && seen->HasTag(tag::kLooseObject)) {
        // A loose object pays a flat 1 and is only switched off, while money is destroyed.
        Bank::Instance->CollectMoney(1);
        seen->SetActive(false);
    }
}

void UIManager::BuyTryWeapon(bool buy)
{
    const Ref<Object> seen = grabber->GetObjectInView();
    const Ref<GunId> gun = seen ? seen->Get<GunId>() : nullptr;
    if (!gun)
        return;
    if (!buy) {
        // The gun is recorded before the video is asked for, because the request says Gift::Gun
        // and not which gun.
        Inventory::Instance->gunToTry = gun;
        AdManager::Instance->ShowRewardedVideo(Gift::Gun);
    } else if (!gun->bought) {
        Inventory::Instance->BuyGun(*gun);
    }
}

void UIManager::BuyAmmo()
{
    Inventory::Instance->BuyAmmo();
}

void UIManager::BuyProperty()
{
    Inventory::Instance->BuyProperty();
}

void UIManager::GrabStuff()
{
    // One button both grabs and lets go, by asking for the opposite of the present state.
    GameManager::Instance->GrabIt(!grabber->IsGrabbing);
}

void UIManager::Interact()
{
    const Ref<Object> seen = grabber->GetObjectInView();
    if (!seen)
        return;
    LogInfo("{}", seen->name);
    if (const Ref<Interactable> prop = seen->Get<Interactable>())
        prop->Interact({});
}

void UIManager::OpenDoor()
{
    if (const Ref<Object> door = grabber->GetObjectInView())
        FxManager::Instance->OpenDoor(*door);
}

void UIManager::Aim()
{
    GameManager::Instance->player->Aim();
}

void UIManager::ChangeWeapon(bool next)
{
    GameManager::Instance->shooter->SwitchWeapon(next);
}

} // namespace vex
