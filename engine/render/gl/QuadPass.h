#pragma once
// Instanced quads: blob shadows on the ground, sprites and particles.

#include <vector>

#include "engine/render/gl/PassContext.h"

namespace engine::gl {

class QuadPass {
 public:
  QuadPass();
  void DrawShadows(PassContext& ctx);
  void DrawSprites(PassContext& ctx);
  void DrawParticles(PassContext& ctx);

 private:
  struct Instance {
    Vec3 center;
    Vec3 axisX;  // full width, world units
    Vec3 axisY;  // full height, world units
    Vec4 color;
    Vec2 shapeFill;  // SpriteShape number, fill (0..1 from the left)
  };
  struct Sorted {
    float depth;
    int order;
    Blend blend;
    Instance instance;
  };
  // Draws the instances in runs of one blend mode each.
  void Submit(PassContext& ctx, const std::vector<Sorted>& items);

  StreamBuffer buffer_;
  std::vector<Instance> instances_;
  std::vector<Sorted> sorted_;
};

}  // namespace engine::gl
