#pragma once

#include "engine/render/model_source.h"

namespace vex {

/// A soft dark patch on the scenery under its object, shown while shadow maps are off.
class BlobShadow : public ModelSource {
public:
    Vec2 size{1.2f, 1.2f}; ///< Across and along the object, before its scale.
    float reach = 8.0f;    ///< The height above the ground at which it has faded away.

    void AddModels(const View& view, std::vector<Model>& models) override;
};

} // namespace vex
