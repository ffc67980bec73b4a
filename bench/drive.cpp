#include "scenario.h"

#include "support/proving_ground.h"

namespace vex {
namespace {

/// Twenty vehicles of the catalogue weaving about on level ground, each pulling the hand brake now and then.
void PlayDrive(Bench& bench)
{
    constexpr int kCount = 20;
    constexpr float kSpacing = 60.0f;
    proving_ground::Build();
    std::vector<Ref<VehicleParent>> vehicles;
    vehicles.reserve(kCount);
    for (int id = 0; id < kCount; ++id)
        vehicles.emplace_back(
            proving_ground::Park(VehicleCatalogue()[id], kRight * (kSpacing * static_cast<float>(id))));
    bench.RunFor(1);

    bench.Measure(20, [&](float seconds) {
        for (int id = 0; id < kCount; ++id) {
            const float phase = seconds + static_cast<float>(id);
            const float ebrake = Repeat(phase, 7.0f) < 0.5f ? 1.0f : 0.0f;
            proving_ground::Press(*vehicles[id], {.accel = 1, .steer = std::sin(phase), .ebrake = ebrake});
        }
    });
}

const Scenario kDrive("drive", Bench::Drawing::Off, PlayDrive);

} // namespace
} // namespace vex
