#pragma once
// Instanced quads: blob shadows on the ground, sprites and particles.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"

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
  // The shadow casters of a frame: one footprint per topmost object.
  struct Caster {
    const Object* top;
    MeshBounds bounds;
  };
  std::vector<Caster> casters_;                              // in the order first met
  std::unordered_map<const Object*, std::size_t> casterIndex_;  // topmost object -> its caster
};

}  // namespace engine::gl
