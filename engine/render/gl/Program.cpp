/*
 * Compiles and links shader pairs, looks up each uniform's location once, and sets uniforms
 * through those locations. Build must succeed before Use and Set, and Set writes to whichever
 * program is in use, so Use has to come first. All of it needs a current GL context.
 */
#include "engine/render/gl/Program.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

namespace {

// Must stay in the order of U, whose values index it: a swapped pair would send values to the
// wrong uniform, and a missing name would leave a null at the end.
constexpr std::array<const char*, static_cast<std::size_t>(U::Count)> kUniformNames{
    "uModel", "uNormalMatrix", "uViewProj", "uInvViewProj", "uCameraPos", "uCameraRight", "uCameraUp", "uViewport",
    "uColor", "uEmission", "uAlpha", "uFill", "uRim", "uPattern", "uPatternColor", "uTexST", "uBound", "uGlowOffset",
    "uSunDir", "uSunColor", "uAmbientSky", "uAmbientGround", "uFogColor", "uFog", "uSkyTop", "uSkyHorizon",
};

GLuint Compile(GLenum stage, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
  glDeleteShader(shader);
  return 0;
}

}  // namespace

// Swaps, so the program held before passes to other and is deleted with it. The move constructor
// relies on this too: it starts from id 0, which the destructor skips.
Program& Program::operator=(Program&& other) noexcept {
  std::swap(id_, other.id_);
  std::swap(locations_, other.locations_);
  return *this;
}

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

// Replaces the current program only after a successful link, so a failed rebuild leaves the old
// one and its locations usable.
bool Program::Build(std::string_view name, const char* vertexSource, const char* fragmentSource, std::string& error) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    error = std::string(name) + " " + error;
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Still attached, the shaders are only marked for deletion here and go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    error = std::string(name) + " does not link: " + log;
    glDeleteProgram(program);
    return false;
  }
  if (id_) glDeleteProgram(id_);
  id_ = program;
  for (std::size_t i = 0; i < kUniformNames.size(); ++i) locations_[i] = glGetUniformLocation(id_, kUniformNames[i]);
  return true;
}

// GL_FALSE means no transpose: glm stores matrices by column, as GL expects.
void Program::Set(U u, const Mat4& m) const { glUniformMatrix4fv(location(u), 1, GL_FALSE, glm::value_ptr(m)); }
void Program::Set(U u, const glm::mat3& m) const { glUniformMatrix3fv(location(u), 1, GL_FALSE, glm::value_ptr(m)); }
void Program::Set(U u, Vec4 v) const { glUniform4f(location(u), v.x, v.y, v.z, v.w); }
void Program::Set(U u, Vec3 v) const { glUniform3f(location(u), v.x, v.y, v.z); }
void Program::Set(U u, Vec2 v) const { glUniform2f(location(u), v.x, v.y); }
void Program::Set(U u, float v) const { glUniform1f(location(u), v); }
void Program::Set(U u, int v) const { glUniform1i(location(u), v); }

}  // namespace engine::gl
