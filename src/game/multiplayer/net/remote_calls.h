#pragma once

#include "game/multiplayer/net/net_view.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

/// Who may send a remote call. The server stamps each call with its true sender, and whether that sender was the
/// master when it sent it; the receiver drops a call whose sender the rule does not allow.
enum class CallSender {
    Master,     ///< The master client, as of when the call was sent.
    AnyMember,  ///< Anyone in the room.
    Controller, ///< The addressed object's present or a former controller.
    Owner,      ///< The owner of the addressed object.
};

/// A rule of its own that a call must also pass, given the call and the object it is addressed to.
using CallCheck = std::function<bool(const NetCall& call, const NetView& view)>;

/// Every remote call the game speaks, each with its argument types and its senders, and the components' methods
/// that handle it. A receiver drops anything else: unknown calls, wrong types, numbers that are not finite, and
/// senders the rule does not allow.
class RemoteCalls {
public:
    struct Declaration {
        std::string name;
        std::vector<NetType> args;
        CallSender sender = CallSender::Owner;
        CallCheck check; ///< May be empty.
    };

    /// Adds a call, or replaces the one of that name.
    static void Declare(std::string_view name, std::vector<NetType> args, CallSender sender, CallCheck check = {});
    /// Adds a further rule to a declared call.
    static void AddCheck(std::string_view name, CallCheck check);
    static const Declaration* Find(std::string_view name);

    /// Makes `Method` of its class a handler of the call: `void T::M(A...)` or `void T::M(A..., const
    /// NetMessageInfo&)`, whose A are the declared argument types (int, float, bool, std::uint8_t, std::string,
    /// Vec3). A call reaches every component of its object that has a handler for it, enabled or not.
    template <auto Method>
    static void Bind(std::string_view name);

    /// Why the call must be dropped, or empty when it may be delivered.
    static std::string Refusal(const NetCall& call, const NetView& view);
    /// Runs the call's handlers on the object's components.
    static void Deliver(const NetCall& call, NetView& view);

    /// The calls of the match, their arguments and who may send them.
    static void DeclareMatchCalls();

private:
    using Handler = std::function<void(Component&, const NetCall&, const NetMessageInfo&)>;
    using Matcher = bool (*)(const Component&);
    static void AddHandler(std::string_view name, std::vector<NetType> types, Matcher matches, Handler handler);

    template <class M>
    struct ClassOf;
    template <class T, class... A>
    struct ClassOf<void (T::*)(A...)> {
        using Type = T;
        static constexpr std::size_t kArity = sizeof...(A);
    };

    template <class T>
    static constexpr NetType TypeFor();
    template <class A>
    static decltype(auto) Argument(const NetCall& call, const NetMessageInfo& info, std::size_t index);
    template <class T, class... A, std::size_t... I>
    static void Invoke(void (T::*method)(A...), T& target, const NetCall& call, const NetMessageInfo& info,
                       std::index_sequence<I...>);
    template <class T, class... A>
    static std::vector<NetType> TypesOf(void (T::*)(A...));
};

// The workings of Bind.

template <class T>
constexpr NetType RemoteCalls::TypeFor()
{
    if constexpr (std::is_same_v<T, int>)
        return NetType::Int;
    else if constexpr (std::is_same_v<T, float>)
        return NetType::Float;
    else if constexpr (std::is_same_v<T, bool>)
        return NetType::Bool;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return NetType::Byte;
    else if constexpr (std::is_same_v<T, std::string>)
        return NetType::String;
    else {
        static_assert(std::is_same_v<T, Vec3>, "a remote call's argument must be one of NetValue's types");
        return NetType::Vector;
    }
}

template <class A>
decltype(auto) RemoteCalls::Argument(const NetCall& call, const NetMessageInfo& info, std::size_t index)
{
    if constexpr (std::is_same_v<std::remove_cvref_t<A>, NetMessageInfo>)
        return (info);
    else
        return std::get<std::remove_cvref_t<A>>(call.args[index]);
}

template <class T, class... A, std::size_t... I>
void RemoteCalls::Invoke(void (T::*method)(A...), T& target, const NetCall& call, const NetMessageInfo& info,
                         std::index_sequence<I...>)
{
    (target.*method)(Argument<A>(call, info, I)...);
}

template <class T, class... A>
std::vector<NetType> RemoteCalls::TypesOf(void (T::*)(A...))
{
    std::vector<NetType> types;
    (
        [&] {
            using Plain = std::remove_cvref_t<A>;
            if constexpr (!std::is_same_v<Plain, NetMessageInfo>)
                types.push_back(TypeFor<Plain>());
        }(),
        ...);
    return types;
}

template <auto Method>
void RemoteCalls::Bind(std::string_view name)
{
    using Class = typename ClassOf<decltype(Method)>::Type;
    AddHandler(
        name, TypesOf(Method), [](const Component& c) { return dynamic_cast<const Class*>(&c) != nullptr; },
        [](Component& component, const NetCall& call, const NetMessageInfo& info) {
            Invoke(Method, static_cast<Class&>(component), call, info,
                   std::make_index_sequence<ClassOf<decltype(Method)>::kArity>{});
        });
}

} // namespace vex
