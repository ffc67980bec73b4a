/*
 * Editing and staging helpers that work on object trees and lists. MeshCombineTester bakes child
 * meshes into one, NameCars derives ids and names from list order and underscores, and
 * CutSceneActions moves its figures each frame once startActing is set. The three share no state.
 */
#include "game/core/devtools/scene_tools.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {

void MeshCombineTester::CombineMeshes()
{
    auto combined = std::make_shared<Mesh>();
    const Mat4 toOwn = glm::inverse(Owner().WorldMatrix());
    for (const Ref<MeshRenderer>& part : Owner().GetAllInChildren<MeshRenderer>()) {
        // The object's own renderer is passed over, so a mesh welded earlier is replaced rather
        // than welded into itself.
        if (&part->Owner() == &Owner() || !part->mesh)
            continue;
        // Each part is brought into this object's space, so that the whole is drawn where its parts were.
        const Mat4 toWhole = toOwn * part->Owner().WorldMatrix();
        // Taken before this part's vertices are added. If 24 are already there, the part's index 0
        // becomes 24.
        const auto first = static_cast<uint32_t>(combined->vertices.size());
        // Copied by value, because the part's own mesh must stay unchanged.
        for (Vertex vertex : part->mesh->vertices) {
            vertex.position = TransformPoint(toWhole, vertex.position);
            // The zero as fourth component leaves out the translation, and normalizing undoes the
            // length that scale adds.
            vertex.normal = Normalized(Vec3(toWhole * Vec4(vertex.normal, 0)));
            combined->vertices.push_back(vertex);
        }
        for (const uint32_t index : part->mesh->indices)
            combined->indices.push_back(first + index);
        // Hidden, or the part would be drawn a second time beside the welded mesh.
        part->Owner().SetActive(false);
    }
    Ref<MeshRenderer> own = Get<MeshRenderer>();
    if (!own)
        own = Owner().Add<MeshRenderer>();
    own->mesh = std::move(combined);
    Owner().SetActive(true);
}

void NameCars::SetNamesandIds()
{
    for (const Ref<Object>& car : cars) {
        // The first underscore decides: "maker_model" logs "model index: 5", and "a_b_c" gives
        // "b_c". Names without one are skipped.
        const std::size_t underscore = car->name.find('_');
        if (underscore != std::string::npos)
            LogInfo("{} index: {}", car->name.substr(underscore + 1), underscore);
    }
}

void NameCars::SetID()
{
    // Ids count from 0. An entry without a VehicleParent still uses up its number, so reordering
    // the list changes the ids.
    for (int id = 0; id < std::ssize(cars); ++id) {
        if (const Ref<VehicleParent> vehicle = cars[id]->Get<VehicleParent>())
            vehicle->id = id;
    }
}

void NameCars::RenameRagdoll()
{
    std::vector<Object*> bones{&Owner()};
    // Walks the tree level by level while the list grows. It goes by index because push_back may
    // move the storage and invalidate iterators. The object itself is first in the list and is
    // renamed too.
    for (std::size_t next = 0; next < bones.size(); ++next) {
        for (Object* child : bones[next]->Children())
            bones.push_back(child);
    }
    for (Object* bone : bones) {
        if (bone->name.find('_') == std::string::npos)
            continue;
        // Replaces every underscore, so "a_b_c" becomes "a:b:c" and a second run finds nothing to
        // do.
        std::ranges::replace(bone->name, '_', ':');
        LogInfo("{}", bone->name);
    }
}

void CutSceneActions::OnFrame()
{
    if (!startActing)
        return;
    for (const CSZorp& figure : cSZorps) {
        // The same speed drives the movement and the "fwd" parameter, which keeps the two in
        // proportion.
        figure.root->SetPosition(figure.root->Position() + figure.root->Forward() * (figure.speed * FrameTime()));
        if (const Ref<Animator> animator = figure.root->GetInChildren<Animator>())
            animator->SetFloat("fwd", figure.speed);
    }
    // The empty check comes before the pick, which needs at least one figure.
    if (KeyPressed(Key::Space) && !cSZorps.empty()) {
        if (const Ref<Animator> animator = Random().Pick(cSZorps).root->GetInChildren<Animator>())
            animator->SetTrigger("ShootR");
    }
}

} // namespace vex
