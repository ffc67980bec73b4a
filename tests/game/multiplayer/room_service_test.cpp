/*
 * Puts two clients in one room and checks how objects, remote calls, poses and teams pass between
 * them. The fixture binds the method names and registers two templates before it calls Meet, so
 * that what arrives afterwards can be made and delivered. Remote methods write lines into the
 * shared list `Crate::heard`, which Heard polls, while refused calls are looked for in the log
 * with Dropped. OtherAwaits and `otherSeen` show what reached the other player. That player comes
 * first in the room and is its master until it leaves.
 */
#include "engine/physics/body.h"
#include "game/multiplayer/net/net_transform.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/remote_calls.h"
#include "game/multiplayer/net_fixture.h"

namespace vex {
namespace {

using namespace room_events;

/// A networked thing that writes down what reaches it.
class Crate : public Component {
public:
    // Static, so that the lines of different copies, and those of Siren, stand in one list in the
    // order they came. It outlives a test, which is why the fixture clears it.
    static inline std::vector<std::string> heard;
    // Stays -1 until OnCreate has run, so a check against a real id fails if that step was
    // skipped.
    int idAtCreate = -1;
    int ownerAtCreate = -1;

    // Reads the view at creation rather than later, to show that id and owner are already set when
    // the components of a new object wake up.
    void OnCreate() override
    {
        idAtCreate = Get<NetView>()->ViewID();
        ownerAtCreate = Get<NetView>()->OwnerActorNr();
    }

    void OnStart() override { isStarted = true; }
    // Marks a call that comes before OnStart: for an object with id 7 the line is "Jump on 7", or
    // "Jump on 7 too soon" if the copy had not started.
    void Jump()
    {
        heard.push_back(fmt::format("Jump on {}{}", Get<NetView>()->ViewID(), isStarted ? "" : " too soon"));
    }

    bool isStarted = false;
    // Senders pass no arguments for this method; the service fills in the message info, and with
    // it the sender's actor number.
    void StartMatch(const NetMessageInfo& info)
    {
        heard.push_back(fmt::format("StartMatch from {}", info.senderActor));
    }
    // The unnamed parameters go unused but have to stand in the signature, because a call with the
    // wrong number of arguments is turned down.
    void TakeDmgMP(int damage, int attacker, Vec3, int, bool)
    {
        heard.push_back(fmt::format("{} hurt by {}", damage, attacker));
    }
    void RPC_Smoke() { heard.push_back("Smoke"); }
};

/// Another component on the same object, which a call also reaches.
class Siren : public Component {
public:
    void Jump() { Crate::heard.push_back("Siren jumps"); }
};

class RoomServiceTest : public NetTest {
public:
    RoomServiceTest()
    {
        // A function's static is initialised once, so the names are bound a single time however
        // many tests build this fixture. "Jump" is bound for two component types, which is how one
        // call reaches both Crate and Siren.
        static const bool bound = [] {
            RemoteCalls::Bind<&Crate::Jump>("Jump");
            RemoteCalls::Bind<&Siren::Jump>("Jump");
            RemoteCalls::Bind<&Crate::StartMatch>("StartMatch");
            RemoteCalls::Bind<&Crate::TakeDmgMP>("TakeDmgMP");
            RemoteCalls::Bind<&Crate::RPC_Smoke>("RPC_Smoke");
            return true;
        }();
        (void)bound;
        Crate::heard.clear();
        for (const char* name : {"Crate", "MP_Player_Controller"}) {
            Object& original = NewTemplate(name);
            // Crate reads this view in OnCreate, so a template without one would not do.
            original.Add<NetView>();
            original.Add<Crate>();
            original.Add<Siren>();
            original.Add<NetTransform>();
            // An avatar is a body, which only its owner's physics moves.
            if (std::string_view(name) == "MP_Player_Controller")
                original.Add<Body>();
            RoomService::RegisterTemplate(name, original);
        }
        Meet();
    }

    /// An object the other player makes.
    int OthersObject(std::string_view name, bool isRoomObject = false)
    {
        const int id = other.NewObjectId();
        // A room object carries owner 0 in place of its maker's number. When the maker leaves,
        // such an object stays and those under its own number go.
        other.SendCreate({id,
                          std::string(name),
                          isRoomObject ? 0 : other.LocalPlayer().actorNumber,
                          isRoomObject,
                          other.LocalPlayer().actorNumber,
                          {5, 0, 5},
                          Quat{}});
        // Throws because the ASSERT macros return without a value and so cannot be used in a
        // method that returns one.
        if (!Until([&] { return bool(RoomService::Find(id)); }))
            throw std::runtime_error("the object never came");
        return id;
    }

    // Lines stay in the list until it is cleared, so waiting a second time for the same text
    // succeeds at once on the old line.
    bool Heard(const std::string& what)
    {
        return Until([&] { return std::ranges::find(Crate::heard, what) != Crate::heard.end(); });
    }

    // Goes by the method's name alone, not by sender or object.
    bool Dropped(std::string_view method)
    {
        return Until([&] { return Logged(fmt::format("Dropped \"{}\"", method)); });
    }
};

TEST_F(RoomServiceTest, ObjectsComeWithIdAndOwnerAndCallsReachEveryComponentEvenWhenInactive)
{
    const int theirs = OthersObject("Crate");
    const Ref<NetView> copy = RoomService::Find(theirs);
    EXPECT_EQ(copy->Get<Crate>()->idAtCreate, theirs);
    EXPECT_EQ(copy->Get<Crate>()->ownerAtCreate, other.LocalPlayer().actorNumber);
    EXPECT_FALSE(copy->IsMine());

    // Gives the copy a frame to start in before it is switched off, so that the expected line does
    // not come with " too soon".
    RunFrames(1);
    copy->Owner().SetActive(false);
    other.SendCall(theirs, "Jump", {}, RpcTarget::Others);
    EXPECT_TRUE(Heard(fmt::format("Jump on {}", theirs)));
    EXPECT_TRUE(Heard("Siren jumps"));

    // Ours comes back at once, made before a word has been sent.
    const Ref<Object> mine = RoomService::Instantiate("Crate", {1, 0, 0}, Quat{});
    ASSERT_TRUE(mine);
    const Ref<NetView> view = mine->Get<NetView>();
    EXPECT_EQ(mine->Get<Crate>()->idAtCreate, view->ViewID());
    EXPECT_EQ(mine->Get<Crate>()->ownerAtCreate, RoomService::LocalPlayer().actorNumber);
    EXPECT_TRUE(view->IsMine());
    const ObjectCreated made = OtherAwaits<ObjectCreated>();
    EXPECT_EQ(made.object.id, view->ViewID());
    EXPECT_EQ(made.object.owner, RoomService::LocalPlayer().actorNumber);

    // A call to all runs here at once; the other player hears it once.
    Crate::heard.clear();
    view->RPC("Jump", RpcTarget::All);
    // Two lines, one from Crate and one from Siren, and no frame has run since the call.
    EXPECT_EQ(Crate::heard.size(), 2U);
    EXPECT_EQ(OtherAwaits<CallReceived>().call.method, "Jump");

    // Only the owner speaks for its avatar; the other player's word for ours is dropped.
    other.SendCall(view->ViewID(), "Jump", {}, RpcTarget::Others);
    EXPECT_TRUE(Dropped("Jump"));
    // Sent to the other player's own object, so the sender is in order and the one argument too
    // many is what gets the call refused.
    other.SendCall(theirs, "Jump", std::vector<NetValue>{3}, RpcTarget::Others);
    EXPECT_TRUE(Until([&] { return Logged("the wrong number of arguments"); }));

    // Destroying ours goes everywhere.
    RoomService::Destroy(*view);
    EXPECT_EQ(OtherAwaits<ObjectDestroyed>().id, made.object.id);
}

TEST_F(RoomServiceTest, MasterCallsAreJudgedAsOfSendingAndAnAttackerMustBeTheSendersOwnAvatar)
{
    // The other player is still the master, which is why its StartMatch is accepted here.
    const int crate = OthersObject("Crate", true);
    other.SendCall(crate, "StartMatch", {}, RpcTarget::Others);
    EXPECT_TRUE(Heard(fmt::format("StartMatch from {}", other.LocalPlayer().actorNumber)));

    const Ref<Object> avatar = RoomService::Instantiate("MP_Player_Controller", {}, Quat{});
    const int theirAvatar = OthersObject("MP_Player_Controller");
    const int ourAvatar = avatar->Get<NetView>()->ViewID();
    // The second value names the attacker. It is the sender's own avatar, so the call may reach an
    // avatar that the sender does not own.
    other.SendCall(ourAvatar, "TakeDmgMP", std::vector<NetValue>{30, theirAvatar, Vec3{}, 1, false}, RpcTarget::All);
    EXPECT_TRUE(Heard(fmt::format("30 hurt by {}", theirAvatar)));
    // The same call, but naming our avatar as the attacker, which the sender cannot speak for.
    other.SendCall(ourAvatar, "TakeDmgMP", std::vector<NetValue>{99, ourAvatar, Vec3{}, 1, false}, RpcTarget::All);
    EXPECT_TRUE(Dropped("TakeDmgMP"));
    // Makes sure that the refused call did not run, beyond having been logged.
    EXPECT_EQ(std::ranges::count(Crate::heard, fmt::format("99 hurt by {}", ourAvatar)), 0);

    // The car's smoke comes from whoever drives it, or did; the master is its driver until someone takes it.
    other.SendCall(crate, "RPC_Smoke", {}, RpcTarget::Others);
    EXPECT_TRUE(Heard("Smoke"));

    // When the master leaves, we take over; its own objects go and the room's stay.
    other.LeaveRoom();
    EXPECT_TRUE(Until([&] { return RoomService::IsMasterClient(); }));
    EXPECT_TRUE(Until([&] { return !RoomService::Find(theirAvatar); }));
    EXPECT_TRUE(RoomService::Find(crate));
    EXPECT_TRUE(RoomService::Find(crate)->IsMine());

    // Back as an ordinary member, the other player may no longer start a match.
    EXPECT_TRUE(Until([&] { return other.GetState() == RoomClient::State::OnMaster; }));
    // We have stayed in the room, and the player count going back to 2 shows that the other player
    // has returned to it.
    other.JoinRoom("r1");
    EXPECT_TRUE(Until([&] { return RoomService::Client().Players().size() == 2; }));
    // The same call on the same object was accepted at the start of the test. The master's role
    // has passed to us since, and coming back does not restore it.
    other.SendCall(crate, "StartMatch", {}, RpcTarget::Others);
    EXPECT_TRUE(Dropped("StartMatch"));
}

TEST_F(RoomServiceTest, ANewCopyStartsBeforeALiveCallReachesIt)
{
    const int id = other.NewObjectId();
    other.SendCreate(
        {id, "Crate", other.LocalPlayer().actorNumber, false, other.LocalPlayer().actorNumber, {}, Quat{}});
    // Sent right behind the creation without waiting for the copy, so both may arrive together;
    // the call has to be held until the copy has started.
    other.SendCall(id, "Jump", {}, RpcTarget::Others);
    EXPECT_TRUE(Heard(fmt::format("Jump on {}", id)));
    EXPECT_EQ(std::ranges::count(Crate::heard, fmt::format("Jump on {} too soon", id)), 0);
}

TEST_F(RoomServiceTest, ArrivalsWaitInOrderWhileTheQueueIsStopped)
{
    const int crate = OthersObject("Crate");
    // Creations wait as well as calls: after Settle nothing has been heard and the second object
    // does not exist. Letting calls wait but not creations would change the order in which things
    // happen.
    RoomService::SetMessageQueueRunning(false);
    other.SendCall(crate, "Jump", {}, RpcTarget::Others);
    const int second = other.NewObjectId();
    other.SendCreate(
        {second, "Crate", other.LocalPlayer().actorNumber, false, other.LocalPlayer().actorNumber, {}, Quat{}});
    other.SendCall(second, "Jump", {}, RpcTarget::Others);
    Settle();
    EXPECT_TRUE(Crate::heard.empty());
    EXPECT_FALSE(RoomService::Find(second));

    RoomService::SetMessageQueueRunning(true);
    // Two calls, each heard by Crate and Siren, make four lines. The second pair also shows that
    // the object was made before its call was delivered.
    EXPECT_TRUE(Until([] { return Crate::heard.size() == 4; }));
    EXPECT_EQ(Crate::heard, (std::vector<std::string>{fmt::format("Jump on {}", crate), "Siren jumps",
                                                      fmt::format("Jump on {}", second), "Siren jumps"}));
}

TEST_F(RoomServiceTest, PosesStreamWhileTheyChangeAndAtRestNowAndThenAndACopyGlidesOrJumpsAndHoldsItsBody)
{
    const int theirs = OthersObject("MP_Player_Controller");
    const Ref<NetView> copy = RoomService::Find(theirs);
    const Ref<NetTransform> follower = copy->Get<NetTransform>();
    // The owner's poses move this copy, so the local physics must not.
    EXPECT_TRUE(Until([&] { return copy->Get<Body>()->IsKinematic(); }));

    // Sends one pose and returns once the follower has taken it as its target. Position is written
    // before rotation, and the reader has to take them in that order.
    const auto pose = [&](Vec3 position) {
        NetStream stream;
        stream.Write(position);
        stream.Write(Euler({0, 90, 0}));
        other.SendStream(theirs, stream.Bytes());
        EXPECT_TRUE(Until([&] { return follower->HasTarget() && follower->TargetPosition() == position; }));
    };
    // The copy was made at x 5, so standing at 6 straight away means it did not glide there.
    pose({6, 0, 5}); // The first pose is taken as it is.
    EXPECT_NEAR(copy->Owner().Position().x, 6, 0.01f);
    pose({7, 0, 5});
    // After a single frame the copy has to be between the two places: already moving, but not
    // there yet.
    RunFrames(1);
    EXPECT_GT(copy->Owner().Position().x, 6.01f);
    EXPECT_LT(copy->Owner().Position().x, 6.99f);
    EXPECT_TRUE(Until([&] { return glm::distance(copy->Owner().Position(), Vec3(7, 0, 5)) < 0.01f; }));
    EXPECT_NEAR(copy->Owner().EulerAngles().y, 90, 0.5f);
    // This is 73 units away where the glide covered 1, so the copy is set down there at once.
    pose({80, 0, 5}); // A teleport.
    EXPECT_NEAR(copy->Owner().Position().x, 80, 0.01f);

    // Ours: streams while it moves; at rest it repeats its last pose only twice a second, for whoever missed it.
    const Ref<Object> mine = RoomService::Instantiate("Crate", {}, Quat{});
    // Counts the streams the other player has received since `otherSeen` was last cleared.
    const auto streams = [&] {
        return std::ranges::count_if(otherSeen,
                                     [](const RoomEvent& e) { return std::holds_alternative<StreamReceived>(e); });
    };
    EXPECT_TRUE(Until([&] { return streams() == 2; })); // Its first pose, and that once more.
    otherSeen.clear();
    const auto resting = std::chrono::steady_clock::now();
    // Waits 1.6 seconds by the clock. Two a second makes about 3 streams, hence the bounds of 2
    // and 4; at the moving rate there would be about 32.
    EXPECT_TRUE(Until([&] { return std::chrono::steady_clock::now() - resting > std::chrono::milliseconds(1600); }));
    EXPECT_GE(streams(), 2);
    EXPECT_LE(streams(), 4) << "not at the moving rate of twenty a second";
    // Streams go unreliably, so it keeps moving until one is through.
    EXPECT_TRUE(Until([&] {
        mine->SetPosition(mine->Position() + Vec3(0.05f, 0, 0));
        return streams() >= 1;
    }));
    const Ref<Object> avatar = RoomService::Instantiate("MP_Player_Controller", {}, Quat{});
    RunFrames(2);
    // Our own avatar keeps a body that physics moves, in contrast to the copy at the top of this
    // test.
    EXPECT_FALSE(avatar->Get<Body>()->IsKinematic());
}

TEST_F(RoomServiceTest, TeamsListTheirMembersInJoinOrderOnEveryClient)
{
    RoomService::JoinTeam(1);
    // A team is an ordinary player property, so the other client can join by setting the key
    // itself.
    other.SetLocalPlayerProperties({{RoomService::kTeamKey, 1}});
    const auto names = [](int team) {
        std::vector<std::string> members;
        for (const NetPlayer* player : RoomService::TeamMembers(team))
            members.push_back(player->nickName);
        return members;
    };
    const std::string me = RoomService::LocalPlayer().nickName;
    // We chose the team first and are still listed second: the order is that of joining the room,
    // not the team.
    EXPECT_TRUE(Until([&] { return names(1) == std::vector<std::string>{"Other", me}; }));
    RoomService::JoinTeam(2);
    // Changing teams has to take the player off the old list as well as put it on the new one.
    EXPECT_TRUE(Until([&] { return names(2) == std::vector<std::string>{me}; }));
    EXPECT_EQ(names(1), std::vector<std::string>{"Other"});
    EXPECT_EQ(RoomService::TeamOf(RoomService::LocalPlayer()), 2);
}

} // namespace
} // namespace vex
