/*
 * Keeps track of the current GL context and wraps the raw calls that make, fill and free GL
 * objects. Display's two notifications change the context number, and each handle remembers the
 * number it was made under, so a handle can tell whether its object still exists. Device traits
 * are read once per context and then served from plain variables. Programs are built from source
 * text on top of a handle, and uniform setters act on whichever program is in use.
 */
#include "engine/render/gl/gl.h"

#include <string>

#include <GLES2/gl2ext.h>
#include <SDL2/SDL_video.h>
#include <fmt/format.h>

#include "engine/base/fatal_error.h"

namespace vex::gl {
namespace {

// Only ever counts up, so a handle from the first context (1) can't match the second (2), even if
// GL hands out the same ids again.
int contextsMade = 0;
int liveContext = 0; ///< Which of them is current; 0 for none.
bool isSoftware = false;
bool hasFullDepthRange = false;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source)
{
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives as long as the program needs it.
    // Deleting before the check below means that a failed compile leaves no shader behind once the
    // program goes too.
    glDeleteShader(shader);
    if (!isCompiled)
        throw FatalError(fmt::format("The graphics driver could not compile a shader ({}).", log));
}

} // namespace

void OnContextCreated()
{
    liveContext = ++contextsMade;
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    isSoftware = device.starts_with("llvmpipe") || device.starts_with("softpipe");
    hasFullDepthRange = SDL_GL_ExtensionSupported("GL_EXT_clip_control");
    if (hasFullDepthRange) {
        // Looked up only when the extension is present. The default range of -1 to 1 would squeeze
        // clip depths 0 to 1 into 0.5 to 1 of the buffer.
        const auto clipControl = reinterpret_cast<PFNGLCLIPCONTROLEXTPROC>(SDL_GL_GetProcAddress("glClipControlEXT"));
        clipControl(GL_LOWER_LEFT_EXT, GL_ZERO_TO_ONE_EXT);
    }
    glDisable(GL_DITHER);
}

void OnContextDestroyed()
{
    liveContext = 0;
}

bool IsSoftware()
{
    return isSoftware;
}

bool HasFullDepthRange()
{
    return hasFullDepthRange;
}

// Stamps the object with the current context, so a context must exist by now.
Handle::Handle(Kind objectKind) : kind(objectKind), context(liveContext)
{
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
    }
}

// Swaps instead of freeing: the old object, if there was one, moves to `other` and is deleted by
// its destructor.
Handle& Handle::operator=(Handle&& other) noexcept
{
    std::swap(kind, other.kind);
    std::swap(id, other.id);
    std::swap(context, other.context);
    return *this;
}

Handle::~Handle()
{
    // After a context change the same id may name a newer object, which deleting here would
    // destroy.
    if (!IsAlive())
        return;
    switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
    }
}

bool Handle::IsAlive() const
{
    return id != 0 && context == liveContext;
}

// If a stage or the link fails, the exception leaves this constructor, but `handle` is already
// built and so still deletes the program.
Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : handle(Kind::Program)
{
    Attach(handle.Id(), GL_VERTEX_SHADER, defines, vertexSource);
    Attach(handle.Id(), GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(handle.Id());
    GLint isLinked = GL_FALSE;
    glGetProgramiv(handle.Id(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[1024] = "";
        glGetProgramInfoLog(handle.Id(), sizeof log, nullptr, log);
        throw FatalError(fmt::format("The graphics driver could not link a shader ({}).", log));
    }
}

void SetUniform(GLint location, int value)
{
    glUniform1i(location, value);
}

void SetUniform(GLint location, float value)
{
    glUniform1f(location, value);
}

void SetUniform(GLint location, Vec2 value)
{
    glUniform2fv(location, 1, &value.x);
}

void SetUniform(GLint location, Vec3 value)
{
    glUniform3fv(location, 1, &value.x);
}

void SetUniform(GLint location, Vec4 value)
{
    glUniform4fv(location, 1, &value.x);
}

void SetUniform(GLint location, const Color& value)
{
    glUniform4f(location, value.r, value.g, value.b, value.a);
}

void SetUniform(GLint location, const Mat4& value)
{
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

void SetEnabled(GLenum capability, bool isEnabled)
{
    if (isEnabled)
        glEnable(capability);
    else
        glDisable(capability);
}

void SetSampling(GLint shrinking, GLint growing, GLint wrap)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, growing);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace vex::gl
