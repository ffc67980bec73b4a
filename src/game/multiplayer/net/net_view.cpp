/*
 * Packs floats, vectors and rotations into a byte string and back, and holds the ownership and
 * calling side of a networked object. Values are appended without tags, so a reader must ask for
 * the same types in the same order, and one failed read ends the stream for good. A view takes its
 * identity from RoomService when it is created, and RoomService later passes ownership changes in.
 * An outgoing call is checked against its declaration, sent, and for the two All targets also run
 * on the local copy.
 */
#include "game/multiplayer/net/net_view.h"

#include "engine/base/log.h"
#include "game/multiplayer/net/remote_calls.h"
#include "game/multiplayer/net/room_service.h"

#include <cstring>

namespace vex {
namespace {

// A rotation goes as its three smallest components, 10 bits each, and the index of the one left out.
constexpr int kComponentBits = 10;
constexpr std::uint32_t kComponentSteps = (1U << kComponentBits) - 1;
constexpr float kComponentRange = 0.70710678f; ///< No other component of a unit quaternion exceeds 1/√2.

} // namespace

void NetStream::Write(float value)
{
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes.append(raw, sizeof raw);
}

void NetStream::Write(Vec3 value)
{
    Write(value.x);
    Write(value.y);
    Write(value.z);
}

// Needs a quaternion of non-zero length. The index ends up in the top 2 bits, above three fields
// of 10. The identity gives index 3 and three zeros; each zero becomes unit 0.5, then 511.5 steps,
// rounded to 512.
void NetStream::Write(Quat value)
{
    value = glm::normalize(value);
    const float parts[4] = {value.x, value.y, value.z, value.w};
    int largest = 0;
    for (int i = 1; i < 4; ++i)
        if (std::abs(parts[i]) > std::abs(parts[largest]))
            largest = i;
    // A quaternion and its negative are the same rotation, so flipping the signs loses nothing and
    // lets the reader take the positive root.
    const float sign = parts[largest] < 0.0f ? -1.0f : 1.0f;
    std::uint32_t packed = static_cast<std::uint32_t>(largest);
    for (int i = 0; i < 4; ++i) {
        if (i == largest)
            continue;
        const float unit = (parts[i] * sign / kComponentRange + 1.0f) * 0.5f;
        const auto step = static_cast<std::uint32_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * kComponentSteps));
        packed = (packed << kComponentBits) | step;
    }
    char raw[sizeof packed];
    std::memcpy(raw, &packed, sizeof packed);
    bytes.append(raw, sizeof raw);
}

bool NetStream::Read(float& value)
{
    // readAt moves only after this check, so it never passes the end and the subtraction cannot
    // wrap.
    if (failed || bytes.size() - readAt < sizeof value)
        return failed = true, false;
    float read;
    std::memcpy(&read, bytes.data() + readAt, sizeof read);
    readAt += sizeof read;
    if (!std::isfinite(read))
        return failed = true, false;
    value = read;
    return true;
}

bool NetStream::Read(Vec3& value)
{
    Vec3 read;
    if (!Read(read.x) || !Read(read.y) || !Read(read.z))
        return false;
    value = read;
    return true;
}

bool NetStream::Read(Quat& value)
{
    std::uint32_t packed = 0;
    if (failed || bytes.size() - readAt < sizeof packed)
        return failed = true, false;
    std::memcpy(&packed, bytes.data() + readAt, sizeof packed);
    readAt += sizeof packed;
    const int largest = static_cast<int>(packed >> (3 * kComponentBits));
    float parts[4] = {};
    float sum = 0.0f;
    // The component written last lies in the lowest bits, so they come out from w back to x.
    for (int i = 3; i >= 0; --i) {
        if (i == largest)
            continue;
        const std::uint32_t step = packed & kComponentSteps;
        packed >>= kComponentBits;
        parts[i] = (static_cast<float>(step) / kComponentSteps * 2.0f - 1.0f) * kComponentRange;
        sum += parts[i] * parts[i];
    }
    // Three steps near the ends of their range can sum to more than 1, and the root of a negative
    // number would be NaN.
    parts[largest] = std::sqrt(std::max(0.0f, 1.0f - sum));
    value = glm::normalize(Quat(parts[3], parts[0], parts[1], parts[2]));
    return true;
}

const NetPlayer* NetView::OwnerPlayer() const
{
    return RoomService::Client().FindPlayer(owner);
}

int NetView::ControllerActorNr() const
{
    return owner != 0 ? owner : RoomService::Client().MasterActor();
}

bool NetView::IsMine() const
{
    const RoomClient& client = RoomService::Client();
    return client.InRoom() && ControllerActorNr() == client.LocalPlayer().actorNumber;
}

void NetView::RequestOwnership()
{
    if (!isRoomObject) {
        LogWarning("Only room objects change owner, and {} is not one", id);
        return;
    }
    RoomService::Client().SendOwner(id, RoomService::LocalPlayer().actorNumber);
}

void NetView::ReleaseOwnership()
{
    if (isRoomObject)
        RoomService::Client().SendOwner(id, 0);
}

void NetView::SetOwner(int actor)
{
    // What counts is the controller, not the owner. With master 3 and owner 0, SetOwner(5) records
    // 3, whose calls still on their way then pass the Controller rule in RemoteCalls::Refusal.
    const int before = ControllerActorNr();
    owner = actor;
    if (before != ControllerActorNr() &&
        std::find(formerControllers.begin(), formerControllers.end(), before) == formerControllers.end())
        formerControllers.push_back(before);
}

void NetView::Call(std::string_view method, RpcTarget target, int toActor, std::vector<NetValue> args)
{
    const RemoteCalls::Declaration* declaration = RemoteCalls::Find(method);
    if (!declaration) {
        LogError("\"{}\" is not a remote call", method);
        return;
    }
    std::vector<NetType> types;
    types.reserve(args.size());
    for (const NetValue& value : args)
        types.push_back(TypeOf(value));
    // Count, order and types must match exactly, with no conversion: an Int where a Float is
    // declared stops the call here.
    if (types != declaration->args) {
        LogError("\"{}\" was sent with the wrong arguments", method);
        return;
    }
    if (!RoomService::InRoom())
        return;
    RoomService::Send(*this, method, args, target, toActor);
    if (target == RpcTarget::All || target == RpcTarget::AllBuffered) {
        const NetCall call{{RoomService::LocalPlayer().actorNumber, RoomService::IsMasterClient()},
                           id,
                           std::string(method),
                           std::move(args)};
        RemoteCalls::Deliver(call, *this);
    }
}

void NetView::OnCreate()
{
    RoomService::Adopt(*this);
}

void NetView::OnDestroy()
{
    RoomService::Forget(*this);
}

} // namespace vex
