#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"

#include <array>

namespace vex {

class Body;
class MeshRenderer;

/// A suit is one small texture that colours a whole figure. It is laid out in bands of rows, from the bottom.
namespace suit {

constexpr int kWidth = 32;
constexpr int kHeight = 64;

struct Band {
    int firstRow;
    int rows;
};

constexpr Band kPlain{0, 2}; ///< White, so that a mesh without texture coordinates keeps its own colours.
constexpr Band kHair{2, 2};
constexpr Band kSkin{4, 4};
constexpr Band kShirt{8, 32};
constexpr Band kTrousers{40, 16};
constexpr Band kShoes{56, 8};

} // namespace suit

/// The parts of a person's model that game code dresses, moves and lets fall. It sits on the model's root, at the
/// soles.
class Figure : public Component {
public:
    static constexpr int kBodyChild = 0;
    static constexpr int kHipsChild = 1;

    Ref<MeshRenderer> body;
    Ref<Object> hips; ///< The top of the skeleton. It has three children.
    Ref<Object> chest;
    Ref<Object> head;

    std::array<Ref<MeshRenderer>, 2> eyes; ///< Each on an object of its own, at scale 1.
    Ref<MeshRenderer> mouth;
    Ref<Object> eyebrows;

    // Mounts. Those on the head all lie at its origin.
    Ref<Object> hat;
    Ref<Object> glasses;
    Ref<Object> moustache;
    Ref<Object> beard;
    Ref<Object> leftGrip; ///< In the fist: a barrel points along +Z, a bat along +Y.
    Ref<Object> rightGrip;

    std::vector<Ref<Body>> bodies; ///< The ragdoll, hips first. Empty for a figure without one.

    TexturePtr Suit() const;

    /// Also recolours the hair and clothes that are made to match the body.
    void Wear(const TexturePtr& suit);

    /// Takes each part from another texture: a suit, a plain swatch or a small pattern.
    void Wear(const Texture& skin, const Texture& shirt, const Texture& trousers, const Texture& shoes);

    /// Hands the skeleton to physics in its present pose, or takes it back; disable the animator meanwhile.
    /// A figure that is not limp costs physics nothing.
    void SetLimp(bool limp);
};

} // namespace vex
