#pragma once
// Mesh renderers: the opaque pass (grouped by shader, material and mesh), outlines, and the
// see-through pass (overlays and blended materials, far to near).

#include <cstdint>
#include <vector>

#include "engine/render/gl/PassContext.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace engine::gl {

class MeshPass {
 public:
  // Gathers this frame's mesh renderers into the two passes.
  void Collect(const View& view);
  void DrawOpaque(PassContext& ctx);
  void DrawOutlines(PassContext& ctx);
  void DrawTransparent(PassContext& ctx);

 private:
  struct Item {
    const MeshRenderer* renderer;
    const Material* material;
    Mat4 model;
    std::uint32_t mesh;   // index in the mesh cache
    std::uint32_t order;  // overlays keep their place after their renderer's own material
    float depth;
  };
  void DrawItem(PassContext& ctx, const Item& item, const Program*& bound);

  std::vector<Item> opaque_;
  std::vector<Item> transparent_;
};

}  // namespace engine::gl
