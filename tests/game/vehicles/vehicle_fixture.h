/*
 * Base for the vehicle tests: builds the proving ground for each test and adds driving for a time
 * or up to a condition.
 */
#pragma once

#include "engine/physics/body.h"
#include "support/engine_test.h"
#include "support/proving_ground.h"

namespace vex {

using proving_ground::AddBlock;
using proving_ground::Park;
using proving_ground::Pedals;

class VehicleTest : public EngineTest {
public:
    VehicleTest() { proving_ground::Build(); }

    void Drive(VehicleParent& vehicle, Pedals pedals, float seconds)
    {
        proving_ground::Press(vehicle, pedals);
        RunFor(seconds);
    }

    // True as soon as the condition holds, false when time runs out. Tests also expect false to
    // show that something did not happen.
    [[nodiscard]] bool DriveUntil(VehicleParent& vehicle, Pedals pedals, const std::function<bool()>& condition,
                                  float seconds = 10.0f)
    {
        proving_ground::Press(vehicle, pedals);
        return RunUntil(condition, seconds);
    }

    void SpeedUp(VehicleParent& vehicle, float speed)
    {
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(DriveUntil(vehicle, {.accel = 1}, [&] { return vehicle.localVelocity.z > speed; }));
    }

    void Remove(VehicleParent& vehicle)
    {
        // The tow is reached through the vehicle, so it has to go first.
        Destroy(vehicle.newTow);
        Destroy(vehicle.Owner());
        RunFrames();
    }
};

} // namespace vex
