/*
 * Walks a pool of two through filling, reuse in order and the replacement of a destroyed object,
 * with the caller holding the slot counter.
 */
#include "game/core/hub/object_pool.h"
#include "support/engine_test.h"

namespace vex {
namespace {

using ObjectPoolTest = EngineTest;

TEST_F(ObjectPoolTest, FillsThenReusesOldestFirstAndReplacesTheDestroyed)
{
    const Object& original = NewTemplate("Hole");
    Object& wall = NewObject("Wall");
    ObjectPool pool(ObjectPool::Reuse::Detach);
    int slot = 0;
    const auto next = [&]() -> Ref<Object> { return pool.Next(original, 2, slot); };

    const Ref<Object> first = next();
    const Ref<Object> second = next();
    ASSERT_NE(first, second);
    // A reused object must come back without the parent it was given here.
    first->SetParent(wall);
    Destroy(second);
    // Lets the destruction take effect, so the pool meets a dead entry in its second place.
    RunFrames();

    EXPECT_EQ(next(), first);
    EXPECT_FALSE(first->Parent());
    const Ref<Object> replacement = next();
    EXPECT_TRUE(replacement && replacement != first);
    EXPECT_EQ(next(), first);
    EXPECT_EQ(next(), replacement);
}

} // namespace
} // namespace vex
