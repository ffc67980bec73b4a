/*
 * Hangs ragdolls, a crate and a flap on joints and checks that they stay connected, respect their
 * limits, come to rest and let go. Hand gives a kinematic anchor that moves only when a test moves
 * it, and Limb builds one jointed segment, from which RagdollTemplate assembles a body to be
 * cloned. Joints are connected with the parts already in place, so the pose at that moment is the
 * one they hold.
 */
#include "engine/physics/joints.h"
#include "engine/physics/physics_fixture.h"

namespace vex {
namespace {

class JointsTest : public PhysicsTest {
public:
    static Body& Hand(Vec3 position)
    {
        Body& hand = NewObject("Hand", position).Add<Body>();
        hand.SetKinematic(true);
        return hand;
    }

    // The limb's origin is the joint itself, and the capsule runs from there along Y; a negative
    // length makes it hang down. The parent must already have a Body, because the joint connects
    // to it at once.
    static Object& Limb(Object& parent, Vec3 offset, float length, float mass, float least, float most, float swing)
    {
        Object& limb = parent.AddChild("Limb", offset);
        limb.Add<CapsuleCollider>(0.09f, std::abs(length), Vec3(0, length / 2, 0));
        limb.Add<Body>().SetMass(mass);
        RagdollJoint& joint = limb.Add<RagdollJoint>();
        joint.minAngle = least;
        joint.maxAngle = most;
        joint.swing = swing;
        joint.Connect(*parent.Get<Body>());
        return limb;
    }

    static Object& RagdollTemplate()
    {
        Object& hips = NewTemplate("Ragdoll");
        hips.Add<BoxCollider>(Vec3(0.4f, 0.2f, 0.25f));
        hips.Add<Body>().SetMass(3);
        Object& chest = Limb(hips, {0, 0.1f, 0}, 0.5f, 3, -20, 40, 15);
        Limb(chest, {0, 0.5f, 0}, 0.3f, 1, -30, 30, 25).Add<SphereCollider>(0.25f, Vec3(0, 0.25f, 0));
        for (const float side : {-1.0f, 1.0f}) {
            // The chest was added first, so the legs are children 1 and 2 of the hips, and each
            // shin is child 0 of its leg. The ragdoll test finds them by these indices.
            Limb(Limb(hips, {side * 0.12f, -0.1f, 0}, -0.4f, 1.5f, -90, 20, 30), {0, -0.4f, 0}, -0.4f, 1, 0, 120, 0);
            Limb(Limb(chest, {side * 0.3f, 0.45f, 0}, -0.3f, 1, -120, 40, 70), {0, -0.3f, 0}, -0.3f, 0.5f, -120, 0, 0);
        }
        return hips;
    }
};

TEST_F(JointsTest, ThrownRagdollsHoldTogetherAndComeToRest)
{
    Ground();
    const Object& original = RagdollTemplate();
    std::vector<Ref<Object>> dolls;
    for (int i = 0; i < 12; ++i) {
        dolls.emplace_back(Clone(original, kFarAway + Vec3(i * 60, 1.2f + i % 3, 0), Euler(i * 25.0f, i * 40.0f, 0)));
        dolls.back()->Child(1)->SetLocalEulerAngles({60, 0, 0}); // An animation has left the leg beyond its limit.
        dolls.back()->Get<Body>()->AddForce(Vec3(0, i, i * 2) * 12.0f, Push::Impulse);
    }
    RunFor(9);
    for (const Ref<Object>& doll : dolls) {
        EXPECT_TRUE(doll->Get<Body>()->IsSleeping()) << doll->Position().x << " at " << doll->Get<Body>()->Speed();
        EXPECT_NEAR(doll->Position().y, 0.2f, 0.2f);
        const Object& shin = *doll->Child(1)->Child(0);
        EXPECT_VEC_NEAR(shin.LocalPosition(), Vec3(0, -0.4f, 0), 0.02f);
        // The shin may bend from 0 to 120 degrees, which is 60 either side of 60, so 64 allows 4
        // degrees of give at the limits.
        EXPECT_LT(Angle(shin.LocalRotation(), AngleAxis(60, kRight)), 64);
    }
}

TEST_F(JointsTest, HeldThingsFollowTheHandAndKeepTheirSwing)
{
    Body& hand = Hand({0, 5, 0});
    Body& crate = Loose({0, 5, 0});
    SpringJoint& spring = crate.Owner().Add<SpringJoint>();
    spring.spring = 5000;
    spring.damper = 1;
    spring.maxDistance = 0.01f;
    spring.connectedAnchor = Vec3{};
    spring.Connect(hand);
    Object& doll = Clone(RagdollTemplate(), {0, 5, 3}, {});
    doll.Add<FixedJoint>().Connect(hand);
    RunFor(3);
    EXPECT_VEC_NEAR(crate.Position(), hand.Position(), 0.03f);
    EXPECT_LT(crate.Speed(), 0.25f);

    for (int frame = 0; frame < 30; ++frame) {
        hand.Owner().Translate({12 * kFrame, 0, 0});
        RunFrames();
    }
    // The fixed joint keeps the offset of 3 along Z that the doll had when it was connected.
    EXPECT_VEC_NEAR(doll.Position(), hand.Position() + kForward * 3.0f, 0.8f);
    EXPECT_LT(Angle(doll.Rotation(), Quat{}), 10);
    Destroy(spring);
    RunFor(0.2f);
    // The hand moved at 12 units a second, and the crate must keep about that speed once the
    // spring is gone.
    EXPECT_NEAR(crate.Velocity().x, 12, 5);
}

TEST_F(JointsTest, AHingeStopsAtItsLimitSpringsBackAndBreaks)
{
    Body& flap = Loose({0, 0, 1}, Vec3(1, 0.1f, 2));
    // Held by Ref, since the joint is destroyed when it breaks and the last check reads that as
    // false.
    Ref<HingeJoint> hinge = flap.Owner().Add<HingeJoint>();
    hinge->anchor = -kForward;
    hinge->useLimits = true;
    hinge->maxAngle = 40;
    hinge->breakForce = 500;
    hinge->Connect(Hand({}));
    RunFor(2);
    // The hinge is at the origin and the flap's center 1 away, so gravity swings it down about X
    // until the limit stops it at 40 degrees.
    EXPECT_VEC_NEAR(flap.Position(), AngleAxis(40, kRight) * kForward, 0.02f);

    hinge->spring = 300;
    hinge->damper = 20;
    hinge->targetAngle = 10;
    RunFor(2);
    // The spring aims at 10 but has to bend about 2 degrees further to carry the flap's weight.
    EXPECT_NEAR(flap.Owner().EulerAngles().x, 12, 1.5f);

    // Stopping an impulse of 30 within one 0.02 second step takes a force of about 1500, three
    // times the breaking force.
    flap.AddForce({30, 0, 0}, Push::Impulse);
    RunFor(0.1f);
    EXPECT_FALSE(hinge);
}

} // namespace
} // namespace vex
