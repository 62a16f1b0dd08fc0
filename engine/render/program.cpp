/*
 * Links the caller's fragment source with the fixed vertex shader below, which passes positions
 * through unchanged, so vertices must already be in clip space. A program is linked once in
 * compile, made current with use and freed by its destructor.
 */
#include "engine/render/program.h"

#include <GLES2/gl2.h>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; GL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

std::unique_ptr<Program> Program::compile(const std::string& name, const std::string& fragmentSource) {
    std::unique_ptr<Program> program(new Program);
    attachShader(program->handle_, GL_VERTEX_SHADER, kVertexSource);
    attachShader(program->handle_, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    // Locations take effect at linking, so they must be bound before it.
    glBindAttribLocation(program->handle_, kPosition, "a_position");
    glBindAttribLocation(program->handle_, kTextureCoordinate, "a_texCoord");
    glBindAttribLocation(program->handle_, kColor, "a_color");
    glLinkProgram(program->handle_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program->handle_, GL_LINK_STATUS, &linked);
    // A stage that failed to compile makes linking fail too, so this one check covers both.
    if (linked) return program;
    log::assetError(name, "the shader does not compile");
    return nullptr;
}

Program::Program() : handle_(glCreateProgram()) {}

Program::~Program() {
    glDeleteProgram(handle_);
}

void Program::use() const {
    glUseProgram(handle_);
}

}  // namespace engine
