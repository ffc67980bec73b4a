#pragma once

#include "engine/animation/ik.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace vex {

class Animator;
class MeshRenderer;
struct Material;

/// Marks a wearable thing, with its picture in the shop.
class KestleItem : public Component {
public:
    Sprite uiSprite;
};

/// What a character rig can wear: each list's children are its items, in shop order.
class ZorpTemplate : public Component {
public:
    Ref<Object> HeadWears;
    Ref<Object> Glasses;
    Ref<Object> Moustaches;
    Ref<Object> Beards;
    std::vector<TexturePtr> skins;
    std::vector<TexturePtr> clothes;

    // An item's index in the shop is its child index, so a child that is no item leaves an empty entry.
    std::vector<Ref<KestleItem>> GetHats() const { return ItemsOf(*HeadWears); }
    std::vector<Ref<KestleItem>> GetGlasses() const { return ItemsOf(*Glasses); }
    std::vector<Ref<KestleItem>> GetMoustaches() const { return ItemsOf(*Moustaches); }
    std::vector<Ref<KestleItem>> GetBeards() const { return ItemsOf(*Beards); }

private:
    static std::vector<Ref<KestleItem>> ItemsOf(const Object& list);
};

/// Helps whoever lays out a rig: mirrors a row of placed things, and tries clothes on.
class FlipList : public Component {
public:
    std::vector<Ref<Object>> list;
    std::vector<std::shared_ptr<Material>> timothyClothes;
    Ref<MeshRenderer> smr;
    std::shared_ptr<Material> mat0;

    /// The i-th of n takes the place that the (n - 1 - i)-th had.
    void Flip();
    /// Picks one of the clothes for the first child's mesh, without dressing it.
    void SetSkin();
};

/// Beside an animator: reports each inverse-kinematics pass, and bends nothing yet.
class IKHandler : public Component, public IkUser {
public:
    bool ikActive = false;
    Ref<Object> rightHandObj;
    Ref<Object> lookObj;

    void OnStart() override;
    void OnIkPass(Ik& ik) override;

private:
    Ref<Animator> anim;
};

/// Names the parts of a character rig for whoever assembles one. It builds nothing itself.
class ZorpMaker : public Component {
public:
    Ref<Object> zorp;
    std::vector<Ref<Object>> children;
    std::vector<Ref<Object>> zorpChildren;
};

} // namespace vex
