/*
 * Compiles and links a vertex and fragment shader pair and looks up the uniforms the renderer
 * sets. Both sources are kept, so reload can build the program again in a new GL context. The
 * default program is shared and built on first request, which therefore needs a current context.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/render/GL.h"

namespace engine {

namespace {

// The attribute and uniform names must match the strings used in build.
constexpr const char* kDefaultVertex = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr const char* kDefaultFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// Returns 0 on failure, which is never a valid shader name. Messages are appended, so those of
// both stages end up in one log.
GLuint compile(GLenum stage, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char buffer[1024] = {};
    glGetShaderInfoLog(shader, sizeof buffer - 1, nullptr, buffer);
    log += buffer;
    glDeleteShader(shader);
    return 0;
}

Ref<ShaderProgram> gDefault;

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::init(const std::string& vertexSource, const std::string& fragmentSource) {
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    return build();
}

bool ShaderProgram::reload() {
    // Cleared without glDeleteProgram, since the same number could name a new object in the new
    // context.
    program_ = 0;  // the old program died with the old context
    return build();
}

bool ShaderProgram::build() {
    log_.clear();
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource_, log_);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource_, log_);
    // Checked only after both stages were compiled, so one attempt reports the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations take effect only at link time, so they are bound first. Fixing them for every
    // program lets the context keep its attribute arrays enabled across program switches.
    glBindAttribLocation(program, kAttribPosition, "a_position");
    glBindAttribLocation(program, kAttribColor, "a_color");
    glBindAttribLocation(program, kAttribTexCoord, "a_texCoord");
    glLinkProgram(program);
    // Attached shaders are only marked for deletion and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[1024] = {};
        glGetProgramInfoLog(program, sizeof buffer - 1, nullptr, buffer);
        log_ += buffer;
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    // A uniform the shader does not use gives -1, which the glUniform calls silently ignore.
    projectionLocation_ = glGetUniformLocation(program, "u_projection");
    textureLocation_ = glGetUniformLocation(program, "u_texture");
    return true;
}

ShaderProgram* ShaderProgram::defaultProgram() {
    if (!gDefault) {
        gDefault = createPlain<ShaderProgram>();
        gDefault->init(kDefaultVertex, kDefaultFragment);
    }
    return gDefault.get();
}

void ShaderProgram::reloadDefaultPrograms() {
    // If the default was never requested there is nothing to rebuild; the first request will build
    // it.
    if (gDefault) gDefault->reload();
}

}  // namespace engine
