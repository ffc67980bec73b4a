#include "scenario.h"

#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "engine/physics/collider.h"

namespace vex {
namespace {

class Busy : public Component {
public:
    void OnFrame() override { Owner().Rotate({0, 1, 0}); }
};

/// 50,000 objects at rest: scenery with meshes and colliders, and switched-off objects with frame callbacks.
void PlayIdle(Bench& bench)
{
    constexpr int kRows = 250;
    constexpr int kColumns = 100;
    const MeshPtr block = MeshBuilder().Box({}, kOne).Build();
    for (int i = 0; i < kRows * kColumns; ++i) {
        Object& scenery = NewObject("Block", Vec3(i % kColumns, 0, i / kColumns) * 3.0f);
        ShowMesh(scenery, block);
        scenery.Add<BoxCollider>();
        scenery.AddChild("Sleeper").Add<Busy>().Owner().SetActive(false);
    }
    bench.RunFor(1);
    bench.Measure(10);
}

const Scenario kIdle("idle", Bench::Drawing::Off, PlayIdle);

} // namespace
} // namespace vex
