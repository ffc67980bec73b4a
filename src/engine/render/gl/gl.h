#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace vex {
class Texture;
}

/// Thin helpers over OpenGL ES, for the engine's own source files only.
namespace vex::gl {

/// Display calls these as its context comes and goes.
void OnContextCreated();
void OnContextDestroyed();

/// True when triangles are drawn by the CPU, where each pixel is dear.
bool IsSoftware();
/// True when clip-space depth 0 to 1 maps straight to the depth buffer, and not to its upper half.
bool HasFullDepthRange();

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

/// Owns one GL object. It may outlive its context, and then reads as empty.
class Handle {
public:
    Handle() = default;
    explicit Handle(Kind objectKind);
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    bool IsAlive() const;
    GLuint Id() const { return id; }

private:
    Kind kind = Kind::Buffer;
    GLuint id = 0;
    int context = 0;
};

class Program {
public:
    /// The sources have no version or precision lines; `defines` goes before both. Throws FatalError.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const { glUseProgram(handle.Id()); }
    bool IsAlive() const { return handle.IsAlive(); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(handle.Id(), name); }

    /// Sets a uniform of the program in use. Where it is done for each draw, keep the location instead.
    template <class T>
    void Set(const char* name, const T& value) const;

private:
    Handle handle;
};

void SetUniform(GLint location, int value);
void SetUniform(GLint location, float value);
void SetUniform(GLint location, Vec2 value);
void SetUniform(GLint location, Vec3 value);
void SetUniform(GLint location, Vec4 value);
void SetUniform(GLint location, const Color& value);
void SetUniform(GLint location, const Mat4& value);

template <class T>
void Program::Set(const char* name, const T& value) const
{
    SetUniform(Uniform(name), value);
}

void SetEnabled(GLenum capability, bool isEnabled);
/// Sets the filters and wrapping of the bound texture.
void SetSampling(GLint shrinking, GLint growing, GLint wrap = GL_CLAMP_TO_EDGE);

/// Binds a texture to the active unit, first painting and uploading it if need be. Painting may draw a whole picture;
/// the GL state is put back afterwards.
void Bind(const Texture& texture);

} // namespace vex::gl
