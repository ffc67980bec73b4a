#pragma once

#include "engine/scene/object.h"
#include "services/rooms/room_types.h"

#include <string>
#include <string_view>

namespace vex {

class NetView;

/// Bytes of one object's stream, written and read in the same order.
class NetStream {
public:
    void Write(float value);
    void Write(Vec3 value);
    /// Packed to a few bytes; good to about a tenth of a degree.
    void Write(Quat value);

    /// False, and nothing more to read, once the data runs out or a number is not finite.
    bool Read(float& value);
    bool Read(Vec3& value);
    bool Read(Quat& value);

    const std::string& Bytes() const { return bytes; }
    explicit NetStream(std::string data = {}) : bytes(std::move(data)) {}

private:
    std::string bytes;
    std::size_t readAt = 0;
    bool failed = false;
};

/// A component that streams state: the object's controller writes it about 20 times a second, and only when it has
/// changed; the other copies read it. Add it to the view's `observed` list.
class NetStreamed {
public:
    virtual void OnWriteStream(NetStream& stream) = 0;
    virtual void OnReadStream(NetStream& stream, const NetSender& sender) = 0;

protected:
    ~NetStreamed() = default;
};

/// Who sent a remote call, as a handler may ask.
struct NetMessageInfo {
    const NetPlayer* sender = nullptr; ///< Empty when the sender has left in the meantime.
    int senderActor = 0;
    bool senderWasMaster = false;
    NetView* view = nullptr;
};

/// Makes its object a networked object: one copy on every client of the room, with the same id everywhere.
class NetView : public Component {
public:
    /// Before every other component of the object, so that they see their id and owner when they are created.
    static constexpr int kOrder = kEngineOrder + 1;

    /// The components whose state streams, in order.
    std::vector<Ref<Component>> observed;

    int ViewID() const { return id; }
    /// 0 for a room object that nobody has taken over.
    int OwnerActorNr() const { return owner; }
    bool IsRoomObject() const { return isRoomObject; }
    const std::string& TemplateName() const { return templateName; }
    const NetPlayer* OwnerPlayer() const;
    /// The player simulating the object: its owner, or the master for an ownerless one.
    int ControllerActorNr() const;
    /// The players who controlled it before, in order.
    const std::vector<int>& FormerControllers() const { return formerControllers; }
    /// This client is its controller.
    bool IsMine() const;

    /// Calls `method` on every component of each target's copy, with these arguments (see RemoteCalls for the calls
    /// there are). A call to All runs here at once.
    template <class... Args>
    void RPC(std::string_view method, RpcTarget target, Args&&... args)
    {
        Call(method, target, 0, {NetValue(std::forward<Args>(args))...});
    }

    /// The same, to one player, who may be this client.
    template <class... Args>
    void RPC(std::string_view method, const NetPlayer& player, Args&&... args)
    {
        Call(method, RpcTarget::Player, player.actorNumber, {NetValue(std::forward<Args>(args))...});
    }

    /// Takes a room object over: this client becomes its owner and controller.
    void RequestOwnership();
    /// Hands a room object back to the room.
    void ReleaseOwnership();

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class RoomService;

    void Call(std::string_view method, RpcTarget target, int toActor, std::vector<NetValue> args);
    void SetOwner(int actor);

    int id = 0;
    int owner = 0;
    bool isRoomObject = false;
    std::string templateName;
    std::vector<int> formerControllers;
    std::string lastSent;
    float lastSendTime = 0.0f; ///< Seconds of the wall clock.
};

} // namespace vex
