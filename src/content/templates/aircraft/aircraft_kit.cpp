/*
 * Small builders for the parts that aircraft have in common: door triggers, sound sources, weapon
 * mounts and rotor blurs. Each adds its part to the object it is given and returns it, so the
 * caller can adjust the defaults.
 */
#include "content/templates/aircraft/aircraft_kit.h"

#include "content/models/aircraft/airplane_models.h"
#include "content/models/aircraft/helicopter_models.h"
#include "content/models/attach_mesh.h"
#include "engine/physics/collider.h"
#include "game/core/audio/mixer_groups.h"
#include "game/core/layers.h"
#include "game/core/tags.h"

namespace vex {

Object& AddAircraftDoor(Object& aircraft, std::string name, float radius)
{
    Object& door = aircraft.AddChild(std::move(name));
    door.tag = tag::kCarDoor;
    door.SetLayer(layer::kVehicleDoor);
    door.Add<SphereCollider>(radius).SetTrigger(true);
    return door;
}

SoundSource& AddAircraftSound(Object& object, SoundClip clip)
{
    auto& source = object.Add<SoundSource>();
    source.clip = clip;
    source.group = mixer::kVehicles;
    source.isSpatial = true;
    source.nearDistance = 22.0f; // Beyond the chase camera.
    source.farDistance = 200.0f;
    return source;
}

SoundSource& AddAircraftLoop(Object& object, SoundClip clip)
{
    SoundSource& source = AddAircraftSound(object, clip);
    // The loop runs from the moment it is enabled, though silent, so to make it heard it is enough
    // to raise the volume.
    source.loops = source.playsOnEnable = true;
    source.volume = 0.0f;
    return source;
}

Object& AddMount(Object& parent, Vec3 position, Quat rotation, bool hasMissile)
{
    Object& mount = parent.AddChild("Mount", position, rotation);
    if (hasMissile)
        ShowMesh(mount, MissileMesh());
    return mount;
}

Object& AddBlur(Object& parent, Quat rotation, float radius)
{
    Object& blur = parent.AddChild("Blur", {}, rotation);
    // The radius is applied as a scale, so it counts in multiples of the blur mesh's own size.
    blur.SetLocalScale(Vec3{radius});
    // Each blur gets a material of its own, so changing one does not affect another.
    ShowMesh(blur, RotorBlurMesh(), MakeMaterial({.blend = Blend::Alpha, .isTwoSided = true}));
    return blur;
}

} // namespace vex
