#pragma once

#include <functional>
#include <vector>

#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace vex {

class Object;

/// How models are photographed for a portrait, an icon or a map. The light is always that of a fine day.
struct PictureSetup {
    int width = 256;
    int height = 256;
    Vec3 position{};
    Quat rotation{};
    Lens lens{};
    Color background = kClear;
    /// Above 0 the camera keeps its rotation but places itself so that the models fill this fraction of the picture.
    float fill = 0.0f;
};

/// The meshes of a tree as it stands now. The root may be inactive; inactive objects below it are left out.
std::vector<Model> ModelsOf(const Object& root);

/// A texture that is drawn, and whose models are asked for, only when it is first shown.
TexturePtr MakePicture(const PictureSetup& setup, std::function<std::vector<Model>()> models);
TexturePtr MakePicture(const PictureSetup& setup, std::vector<Model> models);

} // namespace vex
