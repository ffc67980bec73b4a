/*
 * Checks the life of scene objects by recording the callbacks they receive and comparing their
 * order. Recorder writes its object's name and a word into one shared list, and TakeEvents hands
 * over that list and empties it, so a comparison sees just what happened since the last one. Time
 * passes only when a test calls RunFrames or RunFor, which makes the order repeatable. The later
 * tests compare poses and drawn positions instead.
 */
#include "support/engine_test.h"

namespace vex {
namespace {

using Events = std::vector<std::string>;
// Outlives the single test, so SetUp has to empty it.
Events events;

Events TakeEvents()
{
    return std::exchange(events, {});
}

class Recorder : public Component {
public:
    Ref<Object> target;
    std::vector<Ref<Recorder>> friends;
    std::function<void()> onFrame;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void OnFrame() override
    {
        // Calling an empty std::function throws, and recorders without a hook are the usual case.
        if (onFrame)
            onFrame();
    }

    // A call that is running no longer counts as pending, so the longer text means that a further
    // Ping is still to come.
    void Ping() { Note(IsPending(&Recorder::Ping) ? "ping, more to come" : "ping"); }
    void Pong() { Note("pong"); }

    Sequence Inner()
    {
        co_await Seconds(1);
        Note("inner");
    }

    // Waits on a nested sequence and then on a condition, so a test can see both kinds of waiting
    // end.
    Sequence Outer()
    {
        Note("begin");
        co_await Inner();
        co_await Until([this] { return static_cast<bool>(target); });
        Note("end");
    }

    Sequence HideSelf()
    {
        // Hiding the owner does not cut the running code short. It goes on to the next co_await,
        // so "hidden" is noted and "never" is not.
        Owner().SetActive(false);
        Note("hidden");
        co_await NextFrame();
        Note("never");
    }

private:
    // The name is read at the time of the call, so a renamed or cloned object reports its current
    // name. OnDestroy also comes through here and needs its owner to be still there.
    void Note(std::string_view what) { events.push_back(fmt::format("{} {}", Owner().name, what)); }
};

class EarlyRecorder : public Recorder {
public:
    // Hides the order inherited from Component, so this recorder is handled before plain ones even
    // when it is added last.
    static constexpr int kOrder = kManagerOrder;
};

class SceneTest : public EngineTest {
protected:
    // Runs one frame so that create, enable and start are over, then clears them from the list.
    // The objects made here are all named "a".
    Recorder& StartedRecorder()
    {
        Recorder& recorder = NewObject("a").Add<Recorder>();
        RunFrames();
        events.clear();
        return recorder;
    }

    void SetUp() override { events.clear(); }
};

TEST_F(SceneTest, ALoadCreatesEverythingInOrderBeforeAnythingStarts)
{
    scenes::Register(0, [] {
        Object& a = NewObject("a");
        a.Add<Recorder>();
        a.AddChild("b").Add<Recorder>();
        a.AddChild("hidden").Add<Recorder>().Owner().SetActive(false);
        NewObject("manager").Add<EarlyRecorder>();
        // The callbacks wait until the whole loader has run, so none may have been noted yet.
        EXPECT_TRUE(events.empty());
    });
    scenes::Load(0);
    RunFrames();
    // The manager gets both create and enable before the others get either. Within one order, all
    // are created before the first is enabled. The hidden child is missing because it is inactive.
    EXPECT_EQ(TakeEvents(), (Events{"manager create", "manager enable", "a create", "b create", "a enable", "b enable",
                                    "manager start", "a start", "b start"}));

    // Activation brings the delayed create and enable at once, without a frame in between.
    scenes::Find("a")->FindChild("hidden")->SetActive(true);
    EXPECT_EQ(TakeEvents(), (Events{"hidden create", "hidden enable"}));
}

TEST_F(SceneTest, ALoadReplacesPartsAndRootsButNotKeptOnes)
{
    scenes::Register(0, [] { NewObject("room"); });
    scenes::RegisterPart("annex", [] { NewObject("shed").Add<Recorder>(); });
    scenes::KeepAcrossLoads(NewObject("keeper"));
    scenes::Load(0);
    RunFrames();
    // Counted with the room and the keeper in place. The same number after the second load shows
    // that neither the part nor the old room left anything alive.
    const int living = Entity::LivingCount();

    scenes::LoadPart("annex");
    RunFrames();
    // The second load makes another object named "room". The handle must come up empty and not
    // lead to that one.
    const Ref<Object> room = scenes::Find("room");
    events.clear();
    scenes::Load(0);
    RunFrames();

    EXPECT_EQ(TakeEvents(), (Events{"shed disable", "shed destroy"}));
    EXPECT_FALSE(room);
    EXPECT_FALSE(scenes::IsPartLoaded("annex"));
    EXPECT_TRUE(scenes::Find("keeper"));
    EXPECT_EQ(Entity::LivingCount(), living);
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles)
{
    const Ref<Recorder> recorder = StartedRecorder();
    Destroy(recorder->Owner(), 1.0f);
    // A later deadline does not put off an earlier one: the object is still there after 0.9
    // seconds and gone after 1.1.
    Destroy(recorder->Owner(), 5.0f);
    RunFor(0.9f);
    EXPECT_TRUE(recorder);
    RunFor(0.2f);
    EXPECT_EQ(TakeEvents(), (Events{"a disable", "a destroy"}));

    // The newcomers take the vacated slots.
    const Ref<Recorder> newcomer = StartedRecorder();
    // This runs past the 5 second deadline of the second Destroy call. It must not strike the
    // newcomer, and the old handle must not come back to life through the reused slot.
    RunFor(5);
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(newcomer);
}

TEST_F(SceneTest, FollowingAnEmptyHandleAbandonsOnlyThatCallback)
{
    Recorder& faulty = StartedRecorder();
    Recorder& sound = StartedRecorder();
    // The target was never set, so following it abandons the callback before push_back is reached.
    // One error is reported, and the other recorder still gets its frame.
    faulty.onFrame = [&] { events.push_back(faulty.target->name); };
    sound.onFrame = [] { events.emplace_back("went on"); };
    RunFrames();
    EXPECT_EQ(TakeEvents(), Events{"went on"});
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(SceneTest, HandlesInsideACloneLeadIntoTheClone)
{
    Object& outside = NewObject("outside");
    Object& original = NewTemplate("t");
    Recorder& root = original.Add<Recorder>();
    Recorder& leaf = original.AddChild("leaf").Add<Recorder>();
    root.friends = {leaf};
    // This handle leads out of the template, so the clone must keep it as it is, while handles to
    // the root or the leaf must lead to the clone's own.
    root.target = outside;
    // The handle is captured inside a std::function and still has to lead to the clone's leaf; the
    // template's leaf must keep its name.
    root.onFrame = [leaf = Ref(leaf)] { leaf->Owner().name = "renamed"; };
    leaf.target = original;
    // A call pending on the template is not carried over to the clone.
    root.After(0, &Recorder::Ping);

    Object& copy = Clone(original, {1, 2, 3}, {});
    // The template's own components have noted nothing, so these four events all come from the
    // clone.
    EXPECT_EQ(TakeEvents(), (Events{"t(Clone) create", "leaf create", "t(Clone) enable", "leaf enable"}));
    EXPECT_FALSE(copy.Get<Recorder>()->IsPending(&Recorder::Ping));
    RunFrames();

    EXPECT_EQ(copy.Get<Recorder>()->target, outside);
    EXPECT_EQ(copy.Get<Recorder>()->friends[0]->target, copy);
    EXPECT_EQ(copy.Child(0)->name, "renamed");
    EXPECT_EQ(leaf.Owner().name, "leaf");
}

TEST_F(SceneTest, TimersStackRunWhileInactiveAndStopWithTime)
{
    Recorder& recorder = StartedRecorder();
    recorder.Owner().SetActive(false);
    events.clear();
    // A negative delay is due at the first pass. Over 0.6 seconds the order is Ping at once, Pong
    // at 0.1 and 0.4, and Ping at 0.5. The two Ping calls stand side by side, neither replacing
    // the other.
    recorder.After(-1, &Recorder::Ping);
    recorder.After(0.5f, &Recorder::Ping);
    recorder.Every(0.1f, 0.3f, &Recorder::Pong);

    // With time stopped, even the call that is already due stays waiting.
    SetTimeScale(0);
    RunFor(1);
    EXPECT_TRUE(events.empty());
    SetTimeScale(1);
    RunFor(0.6f);
    EXPECT_EQ(TakeEvents(), (Events{"a ping, more to come", "a pong", "a pong", "a ping"}));

    recorder.Cancel(&Recorder::Pong);
    recorder.After(0.5f, &Recorder::Ping);
    Destroy(recorder);
    RunFor(1);
    // No "a disable" comes first, because the object was already inactive. The Ping due after half
    // a second is lost with its component.
    EXPECT_EQ(TakeEvents(), Events{"a destroy"});
}

TEST_F(SceneTest, ADisabledComponentKeepsItsTimersAndAZeroDelayWaitsForTheirPass)
{
    Recorder& recorder = StartedRecorder();
    recorder.SetEnabled(false);
    // A zero delay does not call at once: the list holds nothing but the disable until the next
    // frame has run.
    recorder.After(0, &Recorder::Ping);
    EXPECT_EQ(TakeEvents(), Events{"a disable"});
    RunFrames();
    EXPECT_EQ(TakeEvents(), Events{"a ping"});
}

TEST_F(SceneTest, ACallThatWasCancelledOrDiedWithItsComponentNeverRingsOneMadeAfterIt)
{
    Recorder& recorder = StartedRecorder();
    recorder.After(0.2f, &Recorder::Ping);
    // The cancelled call was due at 0.2. If it were still remembered there, it could set off the
    // later Ping ahead of its time at 0.5.
    recorder.Cancel(&Recorder::Ping);
    recorder.After(0.5f, &Recorder::Ping);
    Recorder& doomed = NewObject("b").Add<Recorder>();
    doomed.After(0.2f, &Recorder::Pong);
    Destroy(doomed);
    RunFrames();
    // Made after "b" is gone, so it may follow it into the same place. The Pong that "b" had due
    // at 0.2 must not ring for "c".
    NewObject("c").Add<Recorder>().After(0.5f, &Recorder::Pong);
    events.clear();

    // At 0.4 both old deadlines have passed and neither call has come. At 0.8 the two calls made
    // for 0.5 have.
    RunFor(0.4f);
    EXPECT_EQ(TakeEvents(), Events{"c start"});
    RunFor(0.4f);
    EXPECT_EQ(TakeEvents(), (Events{"a ping", "c pong"}));
}

TEST_F(SceneTest, SequencesNestAndStopWhenTheirObjectIsHidden)
{
    Recorder& recorder = StartedRecorder();
    recorder.Run(recorder.Outer());
    // A sequence runs up to its first wait inside Run itself, before another frame.
    EXPECT_EQ(TakeEvents(), Events{"a begin"});
    RunFor(2);
    EXPECT_EQ(TakeEvents(), Events{"a inner"});
    recorder.target = recorder.Owner();
    RunFrames();
    EXPECT_EQ(TakeEvents(), Events{"a end"});

    recorder.Run(recorder.Outer());
    recorder.Run(recorder.HideSelf());
    // Hiding the object ended both sequences, and showing it again does not resume them: two
    // seconds pass with no "a inner".
    recorder.Owner().SetActive(true);
    RunFor(2);
    EXPECT_EQ(TakeEvents(), (Events{"a begin", "a disable", "a hidden", "a enable"}));
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPose)
{
    Object& parent = NewObject("parent", {5, 0, 0}, Euler(10, 90, 0));
    parent.SetLocalScale(Vec3(2));
    Object& child = NewObject("child", {1, 2, 3}, Euler(0, 30, 0));
    // By default the world pose is kept, so the local pose must absorb the parent's place, turn
    // and scale of 2.
    child.SetParent(parent);
    EXPECT_LT(Distance(child.Position(), {1, 2, 3}), 1e-4f);
    EXPECT_LT(Distance(child.WorldScale(), kOne), 1e-4f);
    EXPECT_LT(Angle(child.Rotation(), Euler(0, 30, 0)), 0.01f);

    // From here the child follows its parent: up 10, from y 2 to y 12.
    parent.SetPosition({5, 10, 0});
    EXPECT_LT(Distance(child.Position(), {1, 12, 3}), 1e-4f);
}

TEST_F(SceneTest, AWorldPoseFollowsEveryChangeAboveIt)
{
    Object& a = NewObject("a", {1, 0, 0}, Euler(0, 90, 0));
    Object& b = a.AddChild("b", {0, 2, 0}, Euler(30, 0, 0));
    Object& c = b.AddChild("c", {0, 0, 3});
    Object& d = NewObject("d", {0, 5, 0});
    // Works out the position independently, by multiplying the local poses from c up to its root.
    // The fourth column of the result is the translation.
    const auto expected = [&] {
        Mat4 pose = Mat4(1.0f);
        for (const Object* link = &c; link; link = link->Parent().Ptr())
            pose = Compose(link->LocalPosition(), link->LocalRotation(), link->LocalScale()) * pose;
        return Vec3(pose[3]);
    };
    const std::function<void()> changes[] = {
        [&] { a.SetLocalPosition({4, 0, 0}); },  [&] { b.SetLocalScale(Vec3(2)); },
        [&] { a.SetRotation(Euler(0, 0, 45)); }, [&] { c.SetParent(d, Keep::LocalPose); },
        [&] { d.SetPosition({0, 0, 7}); },       [&] { c.SetParent(a, Keep::LocalPose); },
        [&] { b.SetLocalPosition({9, 9, 9}); }, // no longer above c
    };
    EXPECT_LT(Distance(c.Position(), expected()), 1e-4f);
    for (const auto& change : changes) {
        change();
        EXPECT_LT(Distance(c.Position(), expected()), 1e-4f);
        // Read again with no change in between, so an answer kept from the first read must be
        // right as well.
        EXPECT_LT(Distance(c.Position(), expected()), 1e-4f);
    }
}

class MoveListener : public Component {
public:
    void OnMoved() override { events.push_back(Owner().name + " moved"); }
};

TEST_F(SceneTest, AMoveIsAnnouncedOnceBelowUntilThePoseIsRead)
{
    Object& car = NewObject("car");
    Object& seat = car.AddChild("seat");
    MoveListener& driver = seat.AddChild("driver").Add<MoveListener>();
    car.AddChild("trim");
    car.AddChild("wheel").Add<MoveListener>();
    const auto move = [&car](float x) {
        car.SetPosition({x, 0, 0});
        return TakeEvents();
    };

    EXPECT_EQ(move(1), (Events{"driver moved", "wheel moved"}));
    // Nobody has read a pose since the last move, so neither listener is told again. After
    // driver.Position() only the driver hears of the next move, as the wheel's pose is still
    // unread.
    EXPECT_EQ(move(2), Events{});
    driver.Position();
    EXPECT_EQ(move(3), Events{"driver moved"});

    // A listener that starts again after an unread move hears of the next move only once the pose has been read.
    driver.Position();
    driver.SetEnabled(false);
    EXPECT_EQ(move(4), Events{});
    driver.SetEnabled(true);
    EXPECT_EQ(move(5), Events{});
    driver.Position();
    EXPECT_EQ(move(6), Events{"driver moved"});

    // Taken elsewhere, it hears of moves there instead.
    driver.Position();
    Object& bus = NewObject("bus");
    driver.Owner().SetParent(bus);
    // The change of parent counts as a move in itself. Afterwards the car no longer reaches the
    // driver, and the bus does.
    EXPECT_EQ(TakeEvents(), Events{"driver moved"});
    driver.Position();
    EXPECT_EQ(move(7), Events{});
    bus.SetPosition({0, 1, 0});
    EXPECT_EQ(TakeEvents(), Events{"driver moved"});
}

class Glider : public Component {
public:
    // Moves at 6 units a second, but only in physics steps, which need not line up with drawn
    // frames.
    void OnPhysicsStep() override { Owner().Translate(kForward * 6.0f * FrameTime()); }
};

TEST_F(SceneTest, WhatMovesInStepsIsDrawnEvenly)
{
    Object& passenger = NewObject("glider").Add<Glider>().Owner().AddChild("passenger");
    RunFrames(3);
    for (int i = 0; i < 12; ++i) {
        const float before = passenger.DrawnPose().position.z;
        RunFrames();
        // The drawn pose must advance by the same amount in each frame, however the steps fall.
        // Measuring a child shows that it shares in the smoothing of its parent.
        EXPECT_NEAR(passenger.DrawnPose().position.z - before, 6.0f * kFrame, 1e-4f);
    }
}

} // namespace
} // namespace vex
