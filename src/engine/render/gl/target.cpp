/*
 * Draws into framebuffers other than the screen and moves the results on, and restores GL state
 * after such work. Begin reuses a Target's framebuffer while the format stays the same and
 * otherwise rebuilds it through Attach, which works on whichever framebuffer is bound. The copying
 * and reading methods need an earlier Begin, and they change the framebuffer bindings. A
 * SavedState made before all this reads the state when constructed and puts it back when
 * destroyed.
 */
#include "engine/render/gl/target.h"

namespace vex::gl {
namespace {

constexpr int kSamples = 4;

// Suits only states with a single value. The viewport has four, which would overrun `value`, so
// SavedState reads it directly.
GLuint Get(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return static_cast<GLuint>(value);
}

} // namespace

void Target::Begin(const TargetFormat& wanted)
{
    // A framebuffer that is no longer alive is rebuilt even when the format matches.
    if (format != wanted || !framebuffer.IsAlive()) {
        format = wanted;
        framebuffer = Handle(Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
        // An attachment that isn't wanted becomes an empty Handle, so that none is left over from
        // the former format.
        color = format.hasColor ? Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8) : Handle();
        depth = format.hasDepth ? Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F) : Handle();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, format.width, format.height);
}

Handle Target::Attach(GLenum attachment, GLenum storage) const
{
    if (format.isMultisampled) {
        Handle buffer(Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, storage, format.width, format.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
        return buffer;
    }
    Handle texture(Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    // This storage is immutable: its size and format can't change later, so a new format needs new
    // textures.
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, format.width, format.height);
    // Depths are not blended between texels by default. ShadowMap::Draw sets linear sampling with
    // comparison on its own map afterwards.
    const GLint filter = attachment == GL_DEPTH_ATTACHMENT ? GL_NEAREST : GL_LINEAR;
    SetSampling(filter, filter);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
    return texture;
}

void Target::CopyTo(GLuint destination, int width, int height) const
{
    const bool isSameSize = width == format.width && height == format.height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, format.width, format.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      isSameSize ? GL_NEAREST : GL_LINEAR);
}

void Target::ResolveTo(Target& plain) const
{
    // Begin binds `plain` for both reading and drawing. Only the read binding is then turned back
    // to this target, so `plain` remains the one drawn to.
    plain.Begin({.width = format.width, .height = format.height, .hasDepth = format.hasDepth});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    // GL allows only GL_NEAREST when depth is among the things copied, and resolving samples needs
    // equal sizes, which Begin has just ensured.
    glBlitFramebuffer(0, 0, format.width, format.height, 0, 0, format.width, format.height,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read() const
{
    // The rows arrive bottom first, as GL stores them.
    Bitmap bitmap(format.width, format.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glReadPixels(0, 0, format.width, format.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

SavedState::SavedState()
    : blendFactors{Get(GL_BLEND_SRC_RGB), Get(GL_BLEND_DST_RGB), Get(GL_BLEND_SRC_ALPHA), Get(GL_BLEND_DST_ALPHA)},
      framebuffer(Get(GL_DRAW_FRAMEBUFFER_BINDING)), program(Get(GL_CURRENT_PROGRAM)),
      vertexArray(Get(GL_VERTEX_ARRAY_BINDING)), arrayBuffer(Get(GL_ARRAY_BUFFER_BINDING)),
      activeTexture(Get(GL_ACTIVE_TEXTURE)), texture(Get(GL_TEXTURE_BINDING_2D)), frontFace(Get(GL_FRONT_FACE)),
      writesDepth(Get(GL_DEPTH_WRITEMASK) != 0)
{
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    for (size_t i = 0; i < kSwitches.size(); ++i)
        switches[i] = glIsEnabled(kSwitches[i]);
}

SavedState::~SavedState()
{
    for (size_t i = 0; i < kSwitches.size(); ++i)
        SetEnabled(kSwitches[i], switches[i]);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glBlendFuncSeparate(blendFactors[0], blendFactors[1], blendFactors[2], blendFactors[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
    // The unit must be chosen before its texture is bound, because the saved texture belongs to
    // the unit that was active at the start.
    glActiveTexture(activeTexture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glFrontFace(frontFace);
    glDepthMask(writesDepth);
}

} // namespace vex::gl
