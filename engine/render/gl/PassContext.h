#pragma once
// What every drawing pass of a frame shares: the camera's view, the programs, the buffers, the
// settings and the counters, and the few pieces of GL state that passes switch.

#include <epoxy/gl.h>

#include "engine/core/Math.h"
#include "engine/render/RenderService.h"
#include "engine/render/gl/Buffers.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {

struct View {
  Mat4 viewProj{1.f};
  Mat4 invViewProj{1.f};
  Vec3 eye{0.f};
  Vec3 right{1.f, 0.f, 0.f};
  Vec3 up{0.f, 1.f, 0.f};
  Vec3 forward{0.f, 0.f, 1.f};
  Vec2 viewport{1.f};  // pixels
  Vec4 background{0.f};
  // Distance in front of the camera (world units).
  float Depth(Vec3 world) const { return glm::dot(world - eye, forward); }
};

struct Programs {
  Program lit, unlit, overlay, glow, sky, quad, ribbon;
  // False with the first failure's log in error.
  bool Build(std::string& error);
};

enum class Blend { Off, Alpha, Additive };

// Switches blending, depth writes and face culling only when they change.
class GlState {
 public:
  void SetBlend(Blend blend);
  void SetDepthWrite(bool on);
  // cullMode: GL_BACK, GL_FRONT or 0 for none; clockwise: which winding faces the camera.
  void SetCull(GLenum cullMode, bool clockwise);
  void Reset();

 private:
  int blend_ = -1;
  int depthWrite_ = -1;
  GLenum cull_ = 0xFFFF;
  int clockwise_ = -1;
};

struct PassContext {
  const View& view;
  const RenderSettings& settings;
  const RenderService::GroundProbe& groundProbe;
  Programs& programs;
  MeshBuffers& meshes;
  GlState& state;
  RenderStats& stats;
};

}  // namespace engine::gl
