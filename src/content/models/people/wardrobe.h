#pragma once

#include "content/models/mesh_builder.h"
#include "content/models/people/outfit.h"
#include "content/models/people/skeleton.h"
#include "content/models/people/suit_layout.h"

#include <map>

/// The meshes that people are made of. Each is built once and shared; a bare choice such as Hat::None gives null.
/// Hair, beards and some gear take their colours from a suit, so draw them with the wearer's material.
namespace vex::wardrobe {

/// The body with its hair and gear, on the skeleton's bones.
MeshPtr BodyMesh(const Outfit& outfit);

// Local to the head.
MeshPtr MeshOf(Hair hair);
MeshPtr MeshOf(Hat hat);
MeshPtr MeshOf(Eyewear eyewear);
MeshPtr MeshOf(Moustache moustache);
MeshPtr MeshOf(Beard beard);

/// What is left of a hairstyle once a hat is on.
Hair HairUnder(Hat hat, Hair hair);

/// Local to BoneOf(gear).
MeshPtr MeshOf(Gear gear);
skeleton::Bone BoneOf(Gear gear);

/// One eye, about its centre.
MeshPtr MeshOf(Eyes eyes);

/// It hangs from its origin, so that stretching it opens the jaw.
MeshPtr MeshOf(Mouth mouth);

/// A level rectangle with cut corners round the Y axis: the cross-section of most of a person.
MeshBuilder::Points Ring(float y, Vec2 size, float z = 0.0f);

/// The cross-section of the head, `scale` times as wide.
MeshBuilder::Points HeadRing(float y, float scale);

/// Adds `part`, which may be null, to a mesh that is drawn on the skeleton's bones.
void AppendOnBone(MeshBuilder& mesh, int bone, const MeshPtr& part);

/// Builds `key`'s mesh with `make` the first time it is asked for.
template <class Key, class Make>
MeshPtr Shared(const Key& key, Make make)
{
    static std::map<Key, MeshPtr> made;
    auto [entry, isNew] = made.try_emplace(key);
    if (isNew)
        entry->second = make();
    return entry->second;
}

/// As Shared, for what one function draws, coloured by one band of the suit. Null if it draws nothing.
template <class Item>
MeshPtr SharedDrawing(Item item, void (*draw)(MeshBuilder&, Item), suit::Band band = suit::kPlain)
{
    return Shared(item, [&] {
        MeshBuilder mesh;
        draw(mesh, item);
        return mesh.IsEmpty() ? nullptr : suit::Wrapped(mesh.Build(), suit::Whole(band));
    });
}

} // namespace vex::wardrobe
