/*
 * Holds an image in memory, painted on first access if it came with a painter, and marks the
 * graphics copy stale when its pixels are handed out for editing.
 */
#include "engine/render/texture.h"

#include <utility>

namespace vex {
namespace {

int Wrapped(int index, int count)
{
    // The remainder of a negative index is negative, hence the second step: -1 of 4 gives 3.
    return (index % count + count) % count;
}

} // namespace

Texture::Texture(Bitmap source) : width(source.width), height(source.height), bitmap(std::move(source)) {}

Texture::Texture(int columns, int rows, std::function<Bitmap()> painter)
    : width(columns), height(rows), paint(std::move(painter))
{
}

const Bitmap& Texture::Pixels() const
{
    if (paint)
        bitmap = std::exchange(paint, nullptr)();
    return bitmap;
}

Bitmap& Texture::EditPixels()
{
    // Paints first, or a waiting painter would later overwrite the edits.
    Pixels();
    gpu.isStale = true;
    return bitmap;
}

Color Texture::ColorAt(int x, int y) const
{
    return Pixels().At(Wrapped(x, width), Wrapped(y, height)).ToColor();
}

TexturePtr MakeSwatch(Color color)
{
    return std::make_shared<Texture>(Bitmap(1, 1, color));
}

} // namespace vex
