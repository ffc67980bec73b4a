/*
 * Tests the built human figure in two ways: its ragdoll must fall and settle at several scales,
 * and a clone must be able to change clothes without altering the figure it came from.
 */
#include "content/animations/people_clips.h"
#include "content/models/people/humanoid.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"
#include "support/engine_test.h"

namespace vex {
namespace {

using HumanoidTest = EngineTest;

TEST_F(HumanoidTest, RagdollFallsFromItsPoseStaysWholeAndComesToRest)
{
    NewObject("Ground", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{200, 1, 200});
    Object& original = NewTemplate("Person");
    AddRagdoll(BuildFigure(original, outfits::Jack()), layer::kRagdoll);
    Animate(*original.Get<Figure>(), Playing(clips::Run()));

    // Covers the built size, a uniform enlargement and an uneven shrink, where width and height
    // differ.
    for (const Vec3 scale : {kOne, kOne * 1.5f, Vec3{0.7f, 0.6f, 0.7f}}) {
        Object& person = Clone(original);
        Figure& figure = *person.Get<Figure>();
        person.SetLocalScale(scale);
        RunFor(0.3f);
        // While the figure is animated, its limbs must not show up as ragdoll colliders.
        EXPECT_TRUE(CollidersInSphere(kUp, 2, MaskOf(layer::kRagdoll)).empty());

        // Animation stops before the limbs go limp, so that it does not fight the physics over the
        // pose.
        person.Get<Animator>()->SetEnabled(false);
        figure.SetLimp(true);
        // Scaling by the mass makes the push a change of velocity, which carries the body towards
        // +x.
        figure.bodies[0]->AddForce(Vec3{6, 2, 0} * kRagdollMass, Push::Impulse);
        RunFor(6);
        EXPECT_GT(figure.hips->Position().x, 2);
        EXPECT_NEAR(figure.hips->Position().y, 0.25f, 0.2f);
        for (const Ref<Body>& limb : figure.bodies) {
            EXPECT_LT(limb->Speed(), 0.1f) << limb->Owner().name;
            // The allowed reach from the hips grows with the figure, so a limb that came loose
            // fails at any scale.
            EXPECT_LT(Distance(limb->Position(), figure.hips->Position()), scale.x) << limb->Owner().name;
        }
        Destroy(person);
    }
}

TEST_F(HumanoidTest, DressingACloneRecoloursItsBeardAndNotTheOriginal)
{
    Object& original = NewObject("Person");
    const Figure& figure = BuildFigure(original, outfits::Gangster());
    const TexturePtr before = figure.Suit();
    Figure& copy = *Clone(original).Get<Figure>();
    // Only the second source differs, so the shirt must turn black while the skin keeps its
    // colour.
    copy.Wear(*before, *MakeSwatch(kBlack), *before, *before);

    EXPECT_EQ(figure.Suit(), before);
    EXPECT_EQ(copy.Suit()->ColorAt(0, suit::kShirt.firstRow), kBlack);
    EXPECT_EQ(copy.Suit()->ColorAt(0, suit::kSkin.firstRow), before->ColorAt(0, suit::kSkin.firstRow));
    EXPECT_EQ(copy.beard->GetInChildren<MeshRenderer>()->material->texture, copy.Suit());
}

} // namespace
} // namespace vex
