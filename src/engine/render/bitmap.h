#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/pixel.h"

namespace vex {

/// Pixels on the CPU, row by row from the bottom: y is up, as everywhere else.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * static_cast<size_t>(rows), fill)
    {
    }

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    Pixel At(int x, int y) const { return pixels[Index(x, y)]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

private:
    size_t Index(int x, int y) const
    {
        return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    }
};

/// The bytes of an image file.
std::string EncodePng(const Bitmap& bitmap);
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 90);

/// Reads the bytes of a PNG or JPEG file. Empty when they are neither.
std::optional<Bitmap> DecodeBitmap(std::string_view bytes);

} // namespace vex
