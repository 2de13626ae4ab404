/*
 * Builds a GL program from a vertex and a fragment file, putting the same head in front of both.
 * Failures to read, compile or link go to the log, the latter two with the driver's message.
 * Construction needs a current context; the check for missing files makes no GL call and needs
 * none.
 */
#include "platform/render/Shader.h"

#include <array>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Gl.h"

namespace {

using Message = std::array<char, 2048>;

// Every program that the drawing builds, and the text that the mesh programs share.
constexpr std::array kPrograms = {"ui", "mesh", "shadow", "particle", "screen"};
// No program bears this name, so the check for missing files lists it separately.
constexpr char kSharedLighting[] = "shaders/lighting.glsl";

void Attach(GLuint program, GLenum stage, const std::string& path, std::string_view defines) {
    const auto body = Resources::ReadText(path);
    if (!body) return Log::Error("{} is missing: build the game again", Resources::Locate(path));

    // The version must come first in the source, so the defines follow it. The line directive
    // restarts the count, so that the driver's messages fit the lines of the file.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines, *body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // Zeroed, so it prints as empty text if the driver writes nothing; longer messages are cut
        // to fit.
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("{}: {}", path, message.data());
    }
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Shader::Shader(std::string_view name, std::string_view defines) : program_(glCreateProgram()) {
    Attach(program_, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), defines);
    Attach(program_, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), defines);
    glLinkProgram(program_);

    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(program_, message.size(), nullptr, message.data());
        Log::Error("shader {}: {}", name, message.data());
    }
}

std::optional<std::string> Shader::MissingFiles() {
    std::vector<std::string> paths{kSharedLighting};
    for (const char* program : kPrograms) {
        paths.push_back(fmt::format("shaders/{}.vert", program));
        paths.push_back(fmt::format("shaders/{}.frag", program));
    }
    for (const std::string& path : paths) {
        if (!Resources::Exists(path))
            return fmt::format("{} is missing: build the game again with ./play", Resources::Locate(path));
    }
    return std::nullopt;
}

void Shader::Use() const {
    glUseProgram(program_);
}
int Shader::Uniform(const char* name) const {
    // Gives -1 for a name that the linked program does not use; glUniform calls ignore that
    // location.
    return glGetUniformLocation(program_, name);
}
