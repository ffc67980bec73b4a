/*
 * Gathers a rig's wearable items for the shop and helps to lay a rig out, by reversing the places
 * in a row and by picking a material without putting it on. The animator's companion only logs its
 * passes.
 */
#include "game/player/face/zorp_template.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"

namespace vex {

std::vector<Ref<KestleItem>> ZorpTemplate::ItemsOf(const Object& list)
{
    std::vector<Ref<KestleItem>> items;
    for (const Object* child : list.Children())
        items.push_back(child->Get<KestleItem>());
    return items;
}

void FlipList::Flip()
{
    // All places are read before one is written, since a moved item would otherwise pass on its
    // new place. Items at 1, 2 and 5 end up at 5, 2 and 1.
    std::vector<Vec3> places;
    for (const Ref<Object>& placed : list)
        places.push_back(placed->LocalPosition());
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->SetLocalPosition(places[list.size() - 1 - i]);
}

void FlipList::SetSkin()
{
    smr = Owner().Child(0)->Get<MeshRenderer>();
    // Tried on a copy of the list: the renderer keeps what it wears.
    std::vector<std::shared_ptr<Material>> tried{smr->material};
    if (!timothyClothes.empty())
        tried[0] = Random().Pick(timothyClothes);
    // This keeps the material being worn, not the one just picked.
    mat0 = smr->material;
    LogInfo("{}", smr->Owner().name);
}

void IKHandler::OnStart()
{
    anim = Get<Animator>();
}

void IKHandler::OnIkPass(Ik& /*ik*/)
{
    LogInfo("ik");
}

} // namespace vex
