#pragma once

#include "content/scenes/city/city_model.h"
#include "engine/scene/object.h"

namespace vex {

enum class Shadow { None, Cast };

/// Does nothing for a null mesh.
void ShowChunkMesh(Object& parent, const MeshPtr& mesh, int layer, Shadow shadow, MaterialPtr material = {});

/// All of a chunk that is streamed: its finer meshes, its trees and its fences.
void AddChunkDetail(Object& parent, const CityChunk& chunk);

} // namespace vex
