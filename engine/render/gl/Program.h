#pragma once
// A linked GLSL program with the locations of every uniform the renderer sets (-1 where a program
// has no such uniform, which OpenGL then ignores).

#include <array>
#include <string>
#include <string_view>

#include <epoxy/gl.h>

#include "engine/core/Math.h"

namespace engine::gl {

enum class U : std::uint8_t {
  Model, NormalMatrix, ViewProj, InvViewProj, CameraPos, CameraRight, CameraUp, Viewport,
  Color, Emission, Alpha, Fill, Rim, Pattern, PatternColor, TexST, Bound, GlowOffset,
  SunDir, SunColor, AmbientSky, AmbientGround, FogColor, Fog, SkyTop, SkyHorizon,
  Count
};

class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  Program(Program&& other) noexcept { *this = std::move(other); }
  Program& operator=(Program&& other) noexcept;
  ~Program();

  // Compiles and links; on failure returns false with the compiler's log in error.
  bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource, std::string& error);
  void Use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }
  GLint location(U u) const { return locations_[static_cast<std::size_t>(u)]; }

  void Set(U u, const Mat4& m) const;
  void Set(U u, const glm::mat3& m) const;
  void Set(U u, Vec4 v) const;
  void Set(U u, Vec3 v) const;
  void Set(U u, Vec2 v) const;
  void Set(U u, float v) const;
  void Set(U u, int v) const;

 private:
  GLuint id_ = 0;
  std::array<GLint, static_cast<std::size_t>(U::Count)> locations_{};
};

}  // namespace engine::gl
