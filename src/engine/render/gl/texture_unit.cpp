/*
 * Puts a Texture's pixels on the graphics device when it is first bound, and again once its copy
 * is marked stale. Bind leaves the texture bound, and Upload relies on that.
 */
#include "engine/render/gl/gl.h"
#include "engine/render/texture.h"

namespace vex::gl {

/// A Texture's copy on the graphics device.
class TextureUnit {
public:
    static void Bind(const Texture& texture)
    {
        const Bitmap& bitmap = texture.Pixels();
        GpuCopy<TextureUnit>& gpu = texture.gpu;
        if (!gpu.data || !gpu.data->handle.IsAlive()) {
            gpu.data = std::make_shared<TextureUnit>();
            // A new handle has no pixels yet, even if an earlier one had been filled.
            gpu.isStale = true;
        }
        glBindTexture(GL_TEXTURE_2D, gpu.data->handle.Id());
        if (std::exchange(gpu.isStale, false))
            Upload(texture, bitmap);
    }

private:
    static void Upload(const Texture& texture, const Bitmap& bitmap)
    {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        // Mipmaps are made from level 0, so they must follow the upload. Software rendering reads
        // one mipmap level instead of blending two.
        if (texture.isSmooth) {
            glGenerateMipmap(GL_TEXTURE_2D);
            SetSampling(IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, wrap);
        } else {
            SetSampling(GL_NEAREST, GL_NEAREST, wrap);
        }
    }

    Handle handle{Kind::Texture};
};

void Bind(const Texture& texture)
{
    TextureUnit::Bind(texture);
}

} // namespace vex::gl
