/*
 * Dresses a figure and switches its ragdoll. The four-texture Wear mixes a new suit out of the
 * present one and passes it to the other Wear, which puts it on the renderers that share the
 * body's texture. SetLimp switches bodies, colliders and joints in an order that depends on the
 * direction.
 */
#include "game/core/figure.h"

#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/mesh_renderer.h"

namespace vex {
namespace {

void CopyBand(suit::Band band, const Texture& from, Bitmap& to)
{
    for (int y = band.firstRow; y < band.firstRow + band.rows; ++y) {
        for (int x = 0; x < suit::kWidth; ++x)
            to.At(x, y) = from.ColorAt(x, y);
    }
}

} // namespace

TexturePtr Figure::Suit() const
{
    return body->material->texture;
}

void Figure::Wear(const TexturePtr& suit)
{
    // Read before the loop, which changes the body's own texture: asking again midway would give
    // the new suit and miss the remaining parts.
    const TexturePtr former = Suit();
    for (const Ref<MeshRenderer>& renderer : Owner().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (renderer->material && renderer->material->texture == former)
            renderer->OwnMaterial().texture = suit;
    }
}

void Figure::Wear(const Texture& skin, const Texture& shirt, const Texture& trousers, const Texture& shoes)
{
    // Starting from the present suit keeps the rows not copied below, 0 to 3: the plain and hair
    // bands.
    Bitmap pixels = Suit()->Pixels();
    CopyBand(suit::kSkin, skin, pixels);
    CopyBand(suit::kShirt, shirt, pixels);
    CopyBand(suit::kTrousers, trousers, pixels);
    CopyBand(suit::kShoes, shoes, pixels);
    const auto mixed = std::make_shared<Texture>(std::move(pixels));
    mixed->isSmooth = false;
    Wear(mixed);
}

void Figure::SetLimp(bool limp)
{
    // Never a collider without its body, which would be scenery, nor a joint without both ends.
    const auto switchAll = [&]<class Part>() {
        for (const Ref<Body>& limb : bodies) {
            if (const Ref<Part> part = limb->Get<Part>())
                part->SetEnabled(limp);
        }
    };
    if (limp)
        switchAll.operator()<Body>();
    switchAll.operator()<Collider>();
    switchAll.operator()<RagdollJoint>();
    if (!limp)
        switchAll.operator()<Body>();
}

} // namespace vex
