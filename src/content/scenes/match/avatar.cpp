#include "content/scenes/match/avatar.h"

#include "content/animations/people_clips.h"
#include "content/models/people/humanoid.h"
#include "content/templates/first_person.h"
#include "engine/render/camera.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/net_player_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_transform.h"
#include "game/multiplayer/net/net_view.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/look/look.h"

namespace vex {
namespace {

Outfit AvatarOutfit()
{
    Outfit outfit;
    outfit.skin = Color::Hex(0x9BE36D); // A zorp is green.
    outfit.shirt = Color::Hex(0xF2504B);
    outfit.trousers = Color::Hex(0x232946);
    return outfit;
}

Object& AddAvatarTemplate()
{
    Object& avatar = NewTemplate(NetPlayerManager::kAvatarTemplate);
    avatar.Add<NetView>();
    Object& eyes = BuildWalker(avatar);
    auto& camera = eyes.Add<Camera>();
    camera.priority = 1;
    auto& look = eyes.Add<Look>();
    avatar.Add<NetTransform>();

    Object& body = avatar.AddChild("Body");
    Animate(BuildFigure(body, AvatarOutfit()), Playing(clips::Idle()));

    auto& controller = avatar.Add<MPPlayerController>();
    controller.lookCamera = eyes;
    controller.ownerOnly = {avatar.Get<FirstPersonController>(), look, camera};
    controller.othersObjects = {body};
    return avatar;
}

} // namespace

void RegisterMatchTemplates()
{
    NetPlayerManager::BindCalls();
    Object& manager = NewTemplate(NetManager::kPlayerManagerTemplate);
    manager.Add<NetView>();
    manager.Add<NetPlayerManager>();
    RoomService::RegisterTemplate(NetManager::kPlayerManagerTemplate, manager);

    RoomService::RegisterTemplate(NetPlayerManager::kAvatarTemplate, AddAvatarTemplate());
}

} // namespace vex
