/*
 * Connects the game to its room and keeps the table of networked objects that the room's events
 * act on. Pump is the heartbeat: it services the client, delivers waiting events in order, sends
 * the streams of objects controlled here, and flushes. Events either change the table, reach a
 * view's components, or are told to the registered callback targets. Objects made here and objects
 * announced by others both go through Make, where the new view picks up its identity while it is
 * being cloned. All state sits in one Service, and message delivery can be paused while a scene
 * loads.
 */
#include "game/multiplayer/net/room_service.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/remote_calls.h"
#include "services/config/configuration.h"
#include "services/config/version.h"
#include "services/rooms/room_server.h"

#include <chrono>
#include <unordered_map>
#include <unordered_set>

namespace vex {
namespace {

using namespace room_events;

/// Streams go out this often, in seconds of the wall clock: the network keeps real time even where the game's clock is
/// stepped.
constexpr float kStreamPeriod = 0.05f;
/// A stream that has stopped changing goes again this often, so that a player who came since, or who lost its last
/// change, still sees where a player who stands still stands.
constexpr float kSettledResend = 0.5f;

// Counts from an arbitrary start, so only the difference between two readings means anything. The
// steady clock does not jump when the system time is set.
float WallSeconds()
{
    using namespace std::chrono;
    return duration<float>(steady_clock::now().time_since_epoch()).count();
}

// The target is a plain pointer and cannot tell when it dies; owner can, so the target must live
// as long as its owner.
struct CallbackTarget {
    Ref<Component> owner;
    RoomCallbacks* target;
};

/// A view being made: its identity, for its OnCreate to take.
struct Identity {
    int id = 0;
    int owner = 0;
    bool isRoomObject = false;
    std::string templateName;
};

struct Service {
    RoomClient client{std::string(GameVersion())};
    std::unique_ptr<RoomServer> hosted;
    std::vector<CallbackTarget> targets;
    std::map<std::string, Ref<Object>, std::less<>> templates;
    // By object id. A reference here can be empty, so loops over the table test it first.
    std::unordered_map<int, Ref<NetView>> views;
    // Filled only around the Clone call in Make, and taken by the first view created in it.
    std::optional<Identity> identity;
    float lastStreams = 0.0f;
    int awaitedScene = scenes::kNone; ///< Arrivals wait until this scene has loaded and started.
    std::string refusal;
    std::optional<RoomEvent> held; ///< A live call for a copy that has not started yet: it goes next frame.
    std::unordered_set<int> fresh; ///< Copies made in this pump, which start before the next frame.
};

// Built on first use, which avoids depending on the order in which globals of different files are
// initialised.
Service& S()
{
    static Service service;
    return service;
}

template <class Call>
void Tell(Call&& call)
{
    // A copy: a callback may add or remove targets.
    const std::vector<CallbackTarget> targets = S().targets;
    // The owner is tested on each turn, because an earlier callback may have destroyed it. A
    // target removed during the round is still called if its owner lives, and one added waits for
    // the next event.
    for (const CallbackTarget& entry : targets)
        if (entry.owner)
            Guarded(entry.owner.Ptr(), [&] { call(*entry.target); });
}

bool IsLoopback(std::string_view address)
{
    // Expects a port after the host: "localhost:" matches with one, while a bare "localhost" does
    // not.
    return address.starts_with("127.") || address.starts_with("localhost:") || address.starts_with("[::1]");
}

} // namespace

RoomClient& RoomService::Client()
{
    return S().client;
}

// Tries the region's own entry, then "default", then this machine. With only "default" configured,
// every region leads to that one address.
std::string RoomService::AddressOf(std::string_view region)
{
    const auto& servers = Config().servers;
    if (const auto found = servers.find(std::string(region)); found != servers.end())
        return found->second;
    if (const auto found = servers.find("default"); found != servers.end())
        return found->second;
    return fmt::format("127.0.0.1:{}", localPort);
}

bool RoomService::Connect(std::string_view region)
{
    const std::string address = AddressOf(region);
    Service& s = S();
    // A single configured server, for whatever region, turns self-hosting off. A server already
    // running here is kept for later connections.
    if (Config().servers.empty() && !s.hosted && IsLoopback(address)) {
        // Nobody configured: serve it ourselves, unless another copy of the game already does.
        s.hosted = RoomServer::Bind(address, {});
        // Having no server after Bind is no failure by itself: the address may be taken by another
        // copy of the game, and the connection below then goes to that one.
        if (s.hosted) {
            s.hosted->Start();
            LogInfo("Hosting the room service on {}", address);
        }
    }
    return s.client.Connect(address, region);
}

void RoomService::Disconnect()
{
    S().client.Disconnect();
}

const std::string& RoomService::LastRefusal()
{
    return S().refusal;
}

bool RoomService::IsHosting()
{
    return S().hosted != nullptr;
}

void RoomService::StopHosting()
{
    if (S().hosted) {
        S().hosted->Stop();
        S().hosted.reset();
    }
}

void RoomService::AddCallbackTarget(const Component& owner, RoomCallbacks& target)
{
    // Keeps a target from being listed twice and called twice. Adding it again moves it to the end
    // of the order.
    RemoveCallbackTarget(target);
    S().targets.push_back({Ref<Component>(const_cast<Component&>(owner)), &target});
}

void RoomService::RemoveCallbackTarget(RoomCallbacks& target)
{
    // Entries whose owner has gone are swept out on the way.
    std::erase_if(S().targets, [&](const CallbackTarget& entry) { return entry.target == &target || !entry.owner; });
}

// Pauses only the delivery of events. Pump still services the client and sends streams, and
// undelivered events stay queued.
void RoomService::SetMessageQueueRunning(bool running)
{
    messageQueueRunning = running;
}

bool RoomService::LoadLevel(int index)
{
    if (!scenes::Exists(index)) {
        LogWarning("Scene {} is not part of this game", index);
        return false;
    }
    // Delivery stops before the load begins, so that objects and calls meant for the new scene
    // wait for it. Pump turns it on again once awaitedScene is active. True means only that the
    // load was requested.
    SetMessageQueueRunning(false);
    S().awaitedScene = index;
    scenes::Load(index);
    return true;
}

void RoomService::Pump()
{
    Service& s = S();
    s.client.Service();
    // A scene loaded through the service has created and started its objects by the first frame it is shown in.
    if (s.awaitedScene != scenes::kNone && !scenes::IsLoadPending() && scenes::ActiveIndex() == s.awaitedScene) {
        // Cleared so that delivery is resumed once per load; otherwise each later frame would undo
        // a pause made by someone else.
        s.awaitedScene = scenes::kNone;
        SetMessageQueueRunning(true);
    }
    // Copies made in the last pump have started by now, so a held call can go.
    s.fresh.clear();
    // The flag is read again for each event, so a callback that loads a level stops the rest of
    // the queue at once.
    while (messageQueueRunning) {
        // The held call goes before anything newer, which keeps the order of arrival.
        std::optional<RoomEvent> event = s.held ? std::exchange(s.held, std::nullopt) : s.client.NextEvent();
        if (!event)
            break;
        // A new copy starts before live calls reach it; its past, told on joining, comes at once.
        if (const auto* call = std::get_if<CallReceived>(&*event);
            call && !call->isReplay && s.fresh.contains(call->call.objectId)) {
            // Leaving the loop, and not just passing over the call, keeps later events behind it.
            // If object 12 is created and a live call to it follows, this pump makes the object
            // and stops; the next one delivers the call and then goes on.
            s.held = std::move(event);
            break;
        }
        Deliver(*event);
    }
    SendStreams();
    // What the handlers and the streams sent goes now, not a frame later.
    s.client.Flush();
}

// Handles one event by its type. A return inside the visitor ends only this event. Where an event
// changes the table as well, that happens before the callbacks, so they see the new state.
void RoomService::Deliver(const RoomEvent& event)
{
    Service& s = S();
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, ConnectedToMaster>) {
                Tell([](RoomCallbacks& t) { t.OnConnectedToMaster(); });
            } else if constexpr (std::is_same_v<E, Disconnected>) {
                // Stored even when empty, so that a disconnection without a reason clears the text
                // of an earlier one.
                s.refusal = e.reason;
                if (!e.reason.empty())
                    LogWarning("The room service dropped us: {}", e.reason);
                // Empties the table only; the objects themselves are not destroyed here.
                s.views.clear();
                Tell([&](RoomCallbacks& t) { t.OnDisconnected(e.cause); });
            } else if constexpr (std::is_same_v<E, JoinedRoom>) {
                // Whoever creates a room also joins it, and hears of the creation first.
                if (e.created)
                    Tell([](RoomCallbacks& t) { t.OnCreatedRoom(); });
                Tell([](RoomCallbacks& t) { t.OnJoinedRoom(); });
            } else if constexpr (std::is_same_v<E, JoinFailed>) {
                if (e.wasCreating)
                    Tell([&](RoomCallbacks& t) { t.OnCreateRoomFailed(e.failure, e.message); });
                else if (e.wasRandom)
                    Tell([&](RoomCallbacks& t) { t.OnJoinRandomFailed(e.failure, e.message); });
                else
                    Tell([&](RoomCallbacks& t) { t.OnJoinRoomFailed(e.failure, e.message); });
            } else if constexpr (std::is_same_v<E, LeftRoom>) {
                s.views.clear();
                Tell([](RoomCallbacks& t) { t.OnLeftRoom(); });
            } else if constexpr (std::is_same_v<E, PlayerEntered>) {
                Tell([&](RoomCallbacks& t) { t.OnPlayerEnteredRoom(e.player); });
            } else if constexpr (std::is_same_v<E, PlayerLeft>) {
                // By the time the callbacks run, the player's own objects are out of the table and
                // the room objects it held are back with the room.
                ForgetPlayer(e.player.actorNumber);
                Tell([&](RoomCallbacks& t) { t.OnPlayerLeftRoom(e.player); });
            } else if constexpr (std::is_same_v<E, MasterSwitched>) {
                // The new master may already be gone from the player list, in which case nobody is
                // told.
                if (const NetPlayer* master = s.client.FindPlayer(e.newMaster))
                    Tell([&](RoomCallbacks& t) { t.OnMasterClientSwitched(*master); });
            } else if constexpr (std::is_same_v<E, RoomPropertiesChanged>) {
                Tell([&](RoomCallbacks& t) { t.OnRoomPropertiesUpdate(e.changes); });
            } else if constexpr (std::is_same_v<E, PlayerPropertiesChanged>) {
                if (const NetPlayer* player = s.client.FindPlayer(e.actorNumber))
                    Tell([&](RoomCallbacks& t) { t.OnPlayerPropertiesUpdate(*player, e.changes); });
            } else if constexpr (std::is_same_v<E, ObjectCreated>) {
                Make(e.object);
            } else if constexpr (std::is_same_v<E, ObjectDestroyed>) {
                if (const Ref<NetView> view = Find(e.id)) {
                    // The local reference keeps the view within reach after its entry has been
                    // erased.
                    s.views.erase(e.id);
                    vex::Destroy(Ref<Object>(view->Owner()));
                }
            } else if constexpr (std::is_same_v<E, OwnerChanged>) {
                if (const Ref<NetView> view = Find(e.id))
                    view->SetOwner(e.owner);
            } else if constexpr (std::is_same_v<E, CallReceived>) {
                const Ref<NetView> view = Find(e.call.objectId);
                if (!view)
                    return LogInfo("\"{}\" came for object {}, which is not here", e.call.method, e.call.objectId);
                if (const std::string refusal = RemoteCalls::Refusal(e.call, *view); !refusal.empty())
                    return LogWarning("Dropped \"{}\" from player {}: {}", e.call.method, e.call.sender.actorNumber,
                                      refusal);
                RemoteCalls::Deliver(e.call, *view);
            } else if constexpr (std::is_same_v<E, StreamReceived>) {
                const Ref<NetView> view = Find(e.id);
                // Drops poses still arriving from a former controller after the object changed
                // hands, and those for an object simulated here, which would pull it back.
                if (!view || view->ControllerActorNr() != e.sender.actorNumber || view->IsMine())
                    return;
                // One stream serves all observed components, one after another, so the list must
                // have the same order on both sides and each must read just what its counterpart
                // wrote.
                NetStream stream(e.data);
                for (const Ref<Component>& observed : view->observed)
                    if (auto* streamed = dynamic_cast<NetStreamed*>(observed.Ptr()))
                        Guarded(observed.Ptr(), [&] { streamed->OnReadStream(stream, e.sender); });
            }
        },
        event);
}

void RoomService::ForgetPlayer(int actor)
{
    Service& s = S();
    // Collected first and destroyed after the loop, because erasing from the table while walking
    // it would invalidate the iterator.
    std::vector<Ref<NetView>> gone;
    for (const auto& [id, view] : s.views) {
        if (!view)
            continue;
        if (!view->IsRoomObject() && view->OwnerActorNr() == actor)
            gone.push_back(view);
        else if (view->IsRoomObject() && view->OwnerActorNr() == actor)
            view->SetOwner(0);
    }
    for (const Ref<NetView>& view : gone) {
        s.views.erase(view->ViewID());
        vex::Destroy(Ref<Object>(view->Owner()));
    }
}

void RoomService::RegisterTemplate(std::string_view name, const Object& original)
{
    // A later registration under the same name replaces the earlier one.
    S().templates[std::string(name)] = Ref<Object>(const_cast<Object&>(original));
}

Ref<Object> RoomService::Make(const NetObjectState& state)
{
    Service& s = S();
    const auto found = s.templates.find(state.templateName);
    if (found == s.templates.end() || !found->second) {
        LogWarning("No template \"{}\" for object {}", state.templateName, state.id);
        return {};
    }
    // A second object under the same id would take over the entry of the first, which could then
    // no longer be found.
    if (s.views.contains(state.id)) {
        LogWarning("Object {} exists already", state.id);
        return {};
    }
    // Must be set before Clone, since the view asks for it in its OnCreate, through Adopt.
    s.identity = Identity{state.id, state.owner, state.isRoomObject, state.templateName};
    Object& made = Clone(*found->second, state.position, state.rotation);
    // If the template has no view, nobody took the identity, and it must not be left for the next
    // view that is created.
    s.identity.reset();
    s.fresh.insert(state.id);
    return made;
}

Ref<Object> RoomService::Instantiate(std::string_view name, Vec3 position, Quat rotation)
{
    return Create(name, position, rotation, false);
}

Ref<Object> RoomService::InstantiateRoomObject(std::string_view name, Vec3 position, Quat rotation)
{
    return Create(name, position, rotation, true);
}

// The id is requested last, so that a call refused for another reason does not use one up.
Ref<Object> RoomService::Create(std::string_view name, Vec3 position, Quat rotation, bool isRoomObject)
{
    RoomClient& client = S().client;
    if (!client.InRoom()) {
        LogWarning("Cannot create \"{}\" outside a room", name);
        return {};
    }
    if (isRoomObject && !client.IsMasterClient()) {
        LogWarning("Only the master creates room objects such as \"{}\"", name);
        return {};
    }
    if (!S().templates.contains(name)) {
        LogError("No networked template is called \"{}\"", name);
        return {};
    }
    const int id = client.NewObjectId();
    // Zero means that no id is left.
    if (id == 0) {
        LogWarning("This client has made all the objects it may");
        return {};
    }
    const NetObjectState state{id,
                               std::string(name),
                               isRoomObject ? 0 : client.LocalPlayer().actorNumber,
                               isRoomObject,
                               client.LocalPlayer().actorNumber,
                               position,
                               rotation};
    // Made here first and announced only on success: if the template's original has since gone,
    // Make returns nothing and the others hear nothing.
    Ref<Object> made = Make(state);
    if (made)
        client.SendCreate(state);
    return made;
}

void RoomService::Destroy(const NetView& view)
{
    RoomClient& client = S().client;
    // The master may destroy any room object, even one that another player has taken over.
    const bool allowed = view.IsMine() || (view.IsRoomObject() && client.IsMasterClient());
    if (!allowed) {
        LogWarning("Object {} is not this client's to destroy", view.ViewID());
        return;
    }
    client.SendDestroy(view.ViewID());
    // Erased at once, so that Find no longer returns the object and later events for its id are
    // ignored.
    S().views.erase(view.ViewID());
    vex::Destroy(Ref<Object>(view.Owner()));
}

int RoomService::ObjectCount()
{
    return static_cast<int>(S().views.size());
}

int RoomService::CallbackTargetCount()
{
    // Counts living owners only; entries not yet swept out are left aside.
    return static_cast<int>(
        std::ranges::count_if(S().targets, [](const CallbackTarget& entry) { return static_cast<bool>(entry.owner); }));
}

Ref<NetView> RoomService::Find(int id)
{
    const auto& views = S().views;
    const auto found = views.find(id);
    return found == views.end() ? Ref<NetView>() : found->second;
}

// Null when the master is not in the player list.
const NetPlayer* RoomService::MasterClient()
{
    return Client().FindPlayer(Client().MasterActor());
}

void RoomService::Adopt(NetView& view)
{
    Service& s = S();
    // A view created other than through Make keeps id 0 and stays out of the table.
    if (!s.identity)
        return;
    view.id = s.identity->id;
    view.owner = s.identity->owner;
    view.isRoomObject = s.identity->isRoomObject;
    view.templateName = s.identity->templateName;
    // Taken once, so a second view within the same clone does not get the same id.
    s.identity.reset();
    s.views[view.id] = view;
}

void RoomService::Forget(const NetView& view)
{
    Service& s = S();
    // Compares the view as well as the id, so that a late OnDestroy does not remove a newer object
    // that now holds the id.
    if (const auto found = s.views.find(view.ViewID()); found != s.views.end() && found->second == view)
        s.views.erase(found);
}

void RoomService::Send(const NetView& view, std::string_view method, std::vector<NetValue> args, RpcTarget target,
                       int toActor)
{
    S().client.SendCall(view.ViewID(), method, args, target, toActor);
}

void RoomService::SendStreams()
{
    Service& s = S();
    const float now = WallSeconds();
    // Checked once a frame, so the real rate depends on the frame rate: at 30 frames a second,
    // 0.033 is too early and 0.067 is enough, which gives 15 rounds a second.
    if (!s.client.InRoom() || now - s.lastStreams < kStreamPeriod)
        return;
    // Counts from now and not from when the round was due, so a long stall is not followed by a
    // burst.
    s.lastStreams = now;
    for (const auto& [id, view] : s.views) {
        if (!view || !view->IsMine() || view->observed.empty())
            continue;
        NetStream stream;
        for (const Ref<Component>& observed : view->observed)
            if (auto* streamed = dynamic_cast<NetStreamed*>(observed.Ptr()))
                Guarded(observed.Ptr(), [&] { streamed->OnWriteStream(stream); });
        NetView& v = *view;
        // An object at rest, last sent at 10.0, is skipped at 10.4 and sent again from 10.5 on.
        // Any changed byte sends it in this round.
        if (stream.Bytes() == v.lastSent && now - v.lastSendTime < kSettledResend)
            continue;
        v.lastSent = stream.Bytes();
        v.lastSendTime = now;
        s.client.SendStream(id, stream.Bytes());
    }
}

void RoomService::JoinTeam(int team)
{
    // The team is an ordinary player property, which TeamOf reads back under the same key.
    Client().SetLocalPlayerProperties({{kTeamKey, team}});
}

std::optional<int> RoomService::TeamOf(const NetPlayer& player)
{
    const auto found = player.customProperties.find(kTeamKey);
    // A player who has not chosen has no value, which differs from team 0.
    return found == player.customProperties.end() ? std::nullopt : std::optional<int>(found->second);
}

std::vector<const NetPlayer*> RoomService::TeamMembers(int team)
{
    std::vector<const NetPlayer*> members;
    // Players without a team match no number. The result points at the entries of the player list,
    // so it should not be kept beyond a change to that list.
    for (const NetPlayer& player : Client().Players())
        if (TeamOf(player) == team)
            members.push_back(&player);
    return members;
}

void RoomService::Reset()
{
    Service& s = S();
    s.client.Disconnect();
    // Drains what is queued, the end of the connection included, so that nothing from before
    // reaches targets registered later. No callback is told, and a hosted server keeps running
    // until StopHosting.
    while (s.client.NextEvent()) {
    }
    s.targets.clear();
    s.templates.clear();
    s.views.clear();
    s.identity.reset();
    s.held.reset();
    s.awaitedScene = scenes::kNone;
    messageQueueRunning = true;
}

} // namespace vex
