/*
 * Turns bitmaps into PNG or JPEG bytes in memory and back, with stb doing the coding. Bitmaps run
 * from the bottom row up, so both encoders flip a copy first and the decoder flips its result
 * last.
 */
#include "engine/render/bitmap.h"

#include <cstring>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace vex {
namespace {

constexpr int kChannels = 4;

/// Image files run from the top row down.
Bitmap UpsideDown(Bitmap bitmap)
{
    // With an odd height the middle row stays put: of 5 rows, 0 and 4 change places, then 1 and 3.
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
    return bitmap;
}

// stb may hand over a file in several pieces, so each one is added to the end.
void Append(void* bytes, void* data, int size)
{
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

} // namespace

std::string EncodePng(const Bitmap& bitmap)
{
    std::string bytes;
    stbi_write_png_to_func(Append, &bytes, bitmap.width, bitmap.height, kChannels, UpsideDown(bitmap).pixels.data(), 0);
    return bytes;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality)
{
    std::string bytes;
    stbi_write_jpg_to_func(Append, &bytes, bitmap.width, bitmap.height, kChannels, UpsideDown(bitmap).pixels.data(),
                           quality);
    return bytes;
}

std::optional<Bitmap> DecodeBitmap(std::string_view bytes)
{
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, kChannels),
        stbi_image_free);
    if (!data)
        return std::nullopt;
    Bitmap bitmap(width, height);
    // stb was asked for kChannels whatever the file holds, so its packed rows can be copied in one
    // go.
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), data.get(), bitmap.pixels.size() * sizeof(Pixel));
    return UpsideDown(std::move(bitmap));
}

} // namespace vex
