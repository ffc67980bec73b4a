#pragma once

#include <array>

#include "engine/render/bitmap.h"
#include "engine/render/gl/gl.h"

namespace vex::gl {

struct TargetFormat {
    int width = 0;
    int height = 0;
    bool hasColor = true;
    bool hasDepth = false;
    bool isMultisampled = false; ///< Cannot be sampled or read: copy it to a plain target of the same size first.

    bool operator==(const TargetFormat&) const = default;
};

/// Somewhere to draw other than the screen.
class Target {
public:
    /// Makes this the target of drawing, first remaking it if the format is not the one it has.
    void Begin(const TargetFormat& wanted);

    /// Stretches the colours over another framebuffer (0 is the screen), which is left as the target of drawing.
    void CopyTo(GLuint destination, int width, int height) const;
    /// Averages the samples into a plain target, with their depths.
    void ResolveTo(Target& plain) const;
    Bitmap Read() const;

    const TargetFormat& Format() const { return format; }
    GLuint Framebuffer() const { return framebuffer.Id(); }
    GLuint ColorTexture() const { return color.Id(); }
    GLuint DepthTexture() const { return depth.Id(); }

private:
    Handle Attach(GLenum attachment, GLenum storage) const;

    TargetFormat format;
    Handle framebuffer;
    Handle color;
    Handle depth;
};

/// Puts back, at the end of a scope, the GL state that drawing a picture disturbs.
class SavedState {
public:
    SavedState();
    ~SavedState();
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    static constexpr std::array<GLenum, 4> kSwitches{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST};

    std::array<bool, kSwitches.size()> switches{};
    std::array<GLint, 4> viewport{};
    std::array<GLuint, 4> blendFactors;
    GLuint framebuffer;
    GLuint program;
    GLuint vertexArray;
    GLuint arrayBuffer;
    GLuint activeTexture;
    GLuint texture;
    GLuint frontFace;
    bool writesDepth;
};

} // namespace vex::gl
