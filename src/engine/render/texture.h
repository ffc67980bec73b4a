#pragma once

#include <functional>
#include <memory>

#include "engine/base/census.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu_copy.h"

namespace vex {

namespace gl {
class TextureUnit;
}

/// An image that materials and widgets can show. It reaches the graphics device when first drawn.
class Texture : public Counted<Texture> {
public:
    explicit Texture(Bitmap source);
    /// A texture that is painted only when somebody first looks at it, which a run without pictures never does.
    Texture(int columns, int rows, std::function<Bitmap()> painter);

    bool repeats = false; ///< Tiles outside 0 to 1 instead of stretching its border.
    bool isSmooth = true; ///< Filtered and mipmapped; otherwise each texel is a crisp square.

    int Width() const { return width; }
    int Height() const { return height; }
    const Bitmap& Pixels() const;
    /// The pixels, to be changed before the next draw.
    Bitmap& EditPixels();
    /// The texel at (x, y) from the bottom left, wrapping round the edges.
    Color ColorAt(int x, int y) const;

private:
    friend class gl::TextureUnit;

    int width;
    int height;
    mutable std::function<Bitmap()> paint;
    mutable Bitmap bitmap;
    mutable GpuCopy<gl::TextureUnit> gpu;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A texture of one colour.
TexturePtr MakeSwatch(Color color);

} // namespace vex
