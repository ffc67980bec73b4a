#include "scenario.h"

#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

namespace vex {
namespace {

class Busy : public Component {
public:
    void OnFrame() override { Owner().Rotate({0, 1, 0}); }
};

/// 50,000 objects at rest: scenery with meshes and colliders, crates that have come to rest on it, and switched-off
/// objects with frame callbacks.
void PlayIdle(Bench& bench)
{
    constexpr int kRows = 250;
    constexpr int kColumns = 100;
    constexpr int kEveryCrate = 5; // One block in this many is a loose crate.
    constexpr float kSpacing = 3.0f;
    const MeshPtr block = MeshBuilder().Box({0, 0.5f, 0}, kOne).Build();
    NewObject("Floor", {kColumns * kSpacing / 2, -1, kRows * kSpacing / 2})
        .Add<BoxCollider>(Vec3(kColumns * kSpacing + 10, 2, kRows * kSpacing + 10));
    for (int i = 0; i < kRows * kColumns; ++i) {
        Object& thing = NewObject("Block", Vec3(i % kColumns, 0, i / kColumns) * kSpacing);
        ShowMesh(thing, block);
        thing.Add<BoxCollider>(kOne, Vec3(0, 0.5f, 0));
        if (i % kEveryCrate == 0)
            thing.Add<Body>();
        thing.AddChild("Sleeper").Add<Busy>().Owner().SetActive(false);
    }
    bench.RunFor(2);
    int awake = 0;
    for (const Ref<Body>& body : scenes::FindAll<Body>())
        awake += body->IsSleeping() ? 0 : 1;
    bench.Report("bodies_awake", awake);
    bench.Measure(10);
}

const Scenario kIdle("idle", Bench::Drawing::Off, PlayIdle);

} // namespace
} // namespace vex
