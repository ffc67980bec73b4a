/*
 * Keeps the table of calls that may travel between clients, decides whether an arriving one is
 * acceptable, and runs its handlers. Declarations come first, because extra checks and handlers
 * attach only to a name already declared. RoomService passes an arriving call to Refusal and, if
 * the answer is empty, to Deliver; a call made here reaches Deliver straight from NetView.
 * Matching argument types at binding and again on arrival is what lets the handlers unpack their
 * arguments without tests of their own.
 */
#include "game/multiplayer/net/remote_calls.h"

#include "engine/base/log.h"
#include "game/multiplayer/net/room_service.h"

#include <cmath>

namespace vex {
namespace {

struct Binding {
    std::vector<NetType> types;
    // Tells whether a component is of the handler's class. It must be true before handler runs,
    // since the handler casts to that class unchecked.
    bool (*matches)(const Component&);
    std::function<void(Component&, const NetCall&, const NetMessageInfo&)> handler;
};

// The transparent comparator lets a string_view be looked up without building a string. Map
// entries stay where they are as others are added, so a pointer from Find stays good.
struct Table {
    std::map<std::string, RemoteCalls::Declaration, std::less<>> declarations;
    std::map<std::string, std::vector<Binding>, std::less<>> bindings;
    bool isDeclared = false;
};

/// The table, with the match's calls declared on first use.
Table& TheTable()
{
    static Table table;
    if (!table.isDeclared) {
        // Set before declaring, because Declare comes back through TheTable. Set afterwards, the
        // calls would recurse without end.
        table.isDeclared = true;
        RemoteCalls::DeclareMatchCalls();
    }
    return table;
}

/// The avatar's template, whose owner is the attacker a damage call names.
constexpr std::string_view kAvatarTemplate = "MP_Player_Controller";
// Index into the arguments of TakeDmgMP: the second one, which holds the object id of the
// attacker's avatar.
constexpr std::size_t kAttackerArgument = 1;

// Only floats and vectors can carry NaN or infinity, so the other types pass untested.
bool IsFinite(const NetValue& value)
{
    if (const float* f = std::get_if<float>(&value))
        return std::isfinite(*f);
    if (const Vec3* v = std::get_if<Vec3>(&value))
        return std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z);
    return true;
}

} // namespace

void RemoteCalls::Declare(std::string_view name, std::vector<NetType> args, CallSender sender, CallCheck check)
{
    Table& table = TheTable();
    // Replaces the whole entry, so rules added earlier with AddCheck are lost with it. Handlers
    // are kept in their own map and stay bound.
    table.declarations[std::string(name)] = {std::string(name), std::move(args), sender, std::move(check)};
}

void RemoteCalls::AddCheck(std::string_view name, CallCheck check)
{
    Table& table = TheTable();
    const auto found = table.declarations.find(name);
    if (found == table.declarations.end()) {
        LogError("\"{}\" is not a remote call", name);
        return;
    }
    CallCheck before = std::move(found->second.check);
    // The old rule moves into the new one, so checks pile up and run in the order they were added,
    // stopping at the first that fails. An absent old rule counts as passed; the new one must be
    // callable.
    found->second.check = [before = std::move(before), check = std::move(check)](const NetCall& call,
                                                                                 const NetView& view) {
        return (!before || before(call, view)) && check(call, view);
    };
}

const RemoteCalls::Declaration* RemoteCalls::Find(std::string_view name)
{
    const Table& table = TheTable();
    const auto found = table.declarations.find(name);
    return found == table.declarations.end() ? nullptr : &found->second;
}

void RemoteCalls::AddHandler(std::string_view name, std::vector<NetType> types, Matcher matches, Handler handler)
{
    Table& table = TheTable();
    const auto found = table.declarations.find(name);
    if (found == table.declarations.end()) {
        LogError("\"{}\" is not a remote call", name);
        return;
    }
    // Together with the type test in Refusal, this ensures that the std::get in Argument finds the
    // type the handler asks for.
    if (found->second.args != types) {
        LogError("The handler of \"{}\" takes other arguments than the call carries", name);
        return;
    }
    // Handlers add up: binding the same method twice makes it run twice for each call.
    table.bindings[std::string(name)].push_back({std::move(types), matches, std::move(handler)});
}

// The tests build on each other: the count comes first so that both lists can be indexed together,
// and the types come before the call's own check, which may then read arguments by type. Sending
// SetMyQuote with an Int in last place gives "argument 4 of the wrong type".
std::string RemoteCalls::Refusal(const NetCall& call, const NetView& view)
{
    const Declaration* declaration = Find(call.method);
    if (!declaration)
        return "no such call";
    if (call.args.size() != declaration->args.size())
        return "the wrong number of arguments";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (TypeOf(call.args[i]) != declaration->args[i])
            return fmt::format("argument {} of the wrong type", i + 1);
        if (!IsFinite(call.args[i]))
            return fmt::format("argument {} is not a finite number", i + 1);
    }
    const int sender = call.sender.actorNumber;
    switch (declaration->sender) {
    case CallSender::Master:
        // Uses the stamp and not the present master, so a call sent just before the master changed
        // is still accepted.
        if (!call.sender.wasMaster)
            return "only the master may send it";
        break;
    case CallSender::AnyMember:
        if (!RoomService::Client().FindPlayer(sender))
            return "the sender is not in the room";
        break;
    case CallSender::Controller: {
        // A former controller passes too, because its call may have been under way when the object
        // changed hands.
        const auto& former = view.FormerControllers();
        if (view.ControllerActorNr() != sender && std::find(former.begin(), former.end(), sender) == former.end())
            return "only the object's controller may send it";
        break;
    }
    case CallSender::Owner:
        // A room object that nobody has taken has owner 0, so a sender with any other number is
        // refused.
        if (view.OwnerActorNr() != sender)
            return "only the object's owner may send it";
        break;
    }
    if (declaration->check && !declaration->check(call, view))
        return "it breaks the call's own rule";
    return {};
}

// Expects arguments that already match the declaration. Handlers run in the order they were bound,
// each over all components of its class before the next handler starts.
void RemoteCalls::Deliver(const NetCall& call, NetView& view)
{
    const Table& table = TheTable();
    const auto found = table.bindings.find(call.method);
    if (found == table.bindings.end())
        return;
    // The sender is looked up now and may be null if that player has left; the actor number is
    // filled in either way.
    const NetMessageInfo info{RoomService::Client().FindPlayer(call.sender.actorNumber), call.sender.actorNumber,
                              call.sender.wasMaster, &view};
    // A copy of the list: a handler may destroy components.
    const std::vector<Ref<Component>> components = [&] {
        std::vector<Ref<Component>> all;
        for (const auto& component : view.Owner().Components())
            all.emplace_back(component.get());
        return all;
    }();
    for (const Binding& binding : found->second)
        for (const Ref<Component>& component : components)
            if (component && component->IsCreated() && binding.matches(*component))
                Guarded(component.Ptr(), [&] { binding.handler(*component, call, info); });
}

void RemoteCalls::DeclareMatchCalls()
{
    using enum NetType;
    using enum CallSender;

    // Addressed to an avatar. Unless said otherwise, only the avatar's owner sends them.
    Declare("ShowMyCostume", {Int, Int, Int, Int, Int, Int, Int, Int}, Owner);
    Declare("SetMyQuote", {Int, Int, Int, Float}, Owner);
    Declare("SpeakOnOthers", {}, Owner);
    Declare("RecieveChatMessage", {String, String}, Owner);
    for (const char* posture : {"Jump", "CrouchAvatar", "ProneAvatar", "StandAvatar"})
        Declare(posture, {}, Owner);
    Declare("AimStateRPC", {Bool}, Owner);
    Declare("ReloadRPC", {}, Owner);
    Declare("SwitchWeaponRPC", {Int}, Owner);
    Declare("ShootRPC", {}, Owner);
    Declare("ShootHitRPC", {Vector, Vector, Int}, Owner);
    Declare("DanceOnOthers", {Int}, Owner);
    Declare("DanceToBoogieNade", {}, AnyMember);
    Declare("NetworkExplosion", {Vector}, Owner);
    Declare("NetworkBoogieExplosion", {Vector}, Owner);
    // Anyone may hurt anyone, but only in their own name.
    Declare("TakeDmgMP", {Int, Int, Vector, Int, Bool}, AnyMember, [](const NetCall& call, const NetView&) {
        // If player 4 names object 12, that object must exist here, come from the avatar template
        // and be owned by 4. Were its owner 7, the call would be refused as breaking its own rule.
        const Ref<NetView> attacker = RoomService::Find(std::get<int>(call.args[kAttackerArgument]));
        return attacker && attacker->TemplateName() == kAvatarTemplate &&
               attacker->OwnerActorNr() == call.sender.actorNumber;
    });
    Declare("ConfirmKill", {Bool}, AnyMember);
    Declare("ShowKillFeed", {Int, String, Int, Bool}, Owner);
    Declare("FirstBloodClaimed", {}, Owner);
    Declare("SpawnAmmo", {Vector}, Owner);
    Declare("OnPickUp", {Int}, Owner);
    Declare("OnPickUpCash", {Int}, Owner);
    Declare("Naani", {}, Owner);
    Declare("RespawnOnOthers", {}, Owner);
    Declare("GetTeamFromMaster", {}, Owner);
    Declare("JoinTeam_RPC", {Byte}, Master);
    Declare("RPC_UpdateTeamInfo", {Byte}, Owner);
    Declare("RPC_UpdateTeamInfo_OnSwitch", {Byte}, Owner);
    Declare("ForceSwitchTeam", {}, Master);
    Declare("LeaveRoom_Forced", {}, Master);
    Declare("RPC_ShowMyPlayer", {}, Owner);
    Declare("RPC_HideMyPlayer", {}, Owner);
    Declare("RPC_BecomePolice", {}, Owner);
    Declare("RPC_LosePoliceRole", {}, Owner);
    Declare("RPC_OpenPhone", {}, Owner);
    Declare("RPC_ClosePhone", {}, Owner);
    Declare("RPC_OnCarDestroyed", {}, AnyMember);

    // Addressed to a match manager, by the master.
    Declare("StartMatch", {}, Master);
    Declare("EndMatch", {}, Master);
    Declare("EndMatchOnLeft", {}, Master);

    // Addressed to a car. Whoever sits in it, or shoots it, may tell of it; what happens to the car itself comes
    // from whoever simulates it or did.
    Declare("RPC_SetSpawnPoint", {Int}, Master);
    Declare("RPC_EnterCar", {Int}, AnyMember);
    Declare("RPC_ExitCar", {Int}, AnyMember); // The car adds the rule that only that seat's occupant leaves it.
    Declare("RPC_TakeDamage", {Int}, AnyMember);
    Declare("RPC_TakeDamageFromNade", {Vector, Vector}, AnyMember);
    Declare("RPC_TakeDamageNeutral", {Vector, Vector}, AnyMember);
    Declare("RPC_OnWheelPopped", {Int}, Controller);
    Declare("RPC_OnCarExploded", {}, Controller);
    Declare("RPC_Smoke", {}, Controller);
    Declare("RPC_Fire", {}, Controller);
}

} // namespace vex
