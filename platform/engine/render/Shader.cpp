/*
 * Builds a GL program from the shared vertex shader and a given fragment shader, and notes the
 * number of the GL context it was made in. The constructor compiles and links, and `init` then
 * tells whether that worked. Once the context has been replaced, setting uniforms and destroying
 * the shader leave GL alone.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Maps design units to GL's range of -1 to 1, with the origin at the bottom left. At a design size
// of 960 x 640, (0, 0) becomes (-1, -1) and (480, 320) becomes (0, 0).
constexpr std::string_view vertexSource = R"(
    uniform vec2 u_designSize;
    attribute vec2 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_colour;
    varying vec2 v_texCoord;
    varying vec4 v_colour;

    void main() {
        gl_Position = vec4(a_position / u_designSize * 2.0 - 1.0, 0.0, 1.0);
        v_texCoord = a_texCoord;
        v_colour = a_colour;
    }
)";

/// Less cannot tell the pixels of a page apart.
constexpr std::string_view precision = "precision highp float;\n#line 1\n";

template <class Reader>
void logMessage(GLuint object, Reader readMessage) {
    // Zeroed, so that an empty log prints nothing. Longer messages are cut to fit.
    std::array<char, 1024> message{};
    readMessage(object, message.size(), nullptr, message.data());
    if (message[0]) logLine("shader: %s", message.data());
}

void attach(GLuint program, GLenum stage, std::string_view source) {
    // Fragment shaders in OpenGL ES have no default precision for floats, so the prefix must come
    // before the source.
    const std::string whole = std::string{precision}.append(source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    // A failed compilation is only logged here; it makes the link fail, which `init` finds.
    glCompileShader(shader);
    logMessage(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // Only marks it for deletion: GL keeps the shader as long as it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Shader* Shader::load(std::string_view fragmentFile) {
    if (const auto source = Files::get().read(fragmentFile)) return create(*source);
    reportMissing("shader", fragmentFile);
    return nullptr;
}

Shader::Shader(std::string_view fragmentSource)
    : program_(glCreateProgram()), contextNumber_(Window::get().contextNumber()) {
    attach(program_, GL_VERTEX_SHADER, vertexSource);
    attach(program_, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect at the next link, so they must be bound before it. They give every
    // program the same attribute numbers.
    glBindAttribLocation(program_, position, "a_position");
    glBindAttribLocation(program_, texCoord, "a_texCoord");
    glBindAttribLocation(program_, colour, "a_colour");
    glLinkProgram(program_);
}

Shader::~Shader() {
    // The same number may name another program in a new context, so one from an old context is not
    // deleted.
    if (isUsable()) glDeleteProgram(program_);
}

bool Shader::init() {
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) logMessage(program_, glGetProgramInfoLog);
    return linked;
}

void Shader::setUniform(const char* name, int value) {
    if (isUsable()) glUniform1i(locate(name), value);
}

void Shader::setUniform(const char* name, float value) {
    if (isUsable()) glUniform1f(locate(name), value);
}

void Shader::setUniform(const char* name, Vec2 value) {
    if (isUsable()) glUniform2f(locate(name), value.x, value.y);
}

void Shader::setUniform(const char* name, glm::vec4 value) {
    if (isUsable()) glUniform4f(locate(name), value.x, value.y, value.z, value.w);
}

bool Shader::isUsable() const {
    return Window::exists() && Window::get().contextNumber() == contextNumber_;
}

void Shader::use() const {
    glUseProgram(program_);
}

int Shader::locate(const char* uniform) const {
    // `glUniform` writes to the current program, so each setter leaves this one in use.
    use();
    // Gives -1 for a name that is not in use, which `glUniform` ignores.
    return glGetUniformLocation(program_, uniform);
}

}  // namespace engine
