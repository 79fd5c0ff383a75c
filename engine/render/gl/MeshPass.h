#pragma once
// Mesh renderers: the opaque pass (grouped by shader, material and mesh), the silhouetted objects
// (drawn after the rest of the opaque world, showing through where it hides them), outlines, and the
// see-through pass (overlays and blended materials, far to near).

#include <cstdint>
#include <vector>

#include "engine/render/gl/PassContext.h"

namespace engine {
class Material;
class MeshRenderer;
class Silhouette;
}  // namespace engine

namespace engine::gl {

class MeshPass {
 public:
  // Gathers this frame's mesh renderers into the two passes.
  void Collect(const View& view);
  void DrawOpaque(PassContext& ctx);
  // After DrawOpaque: the silhouetted objects' hidden parts in their colour, then the objects.
  void DrawSilhouetted(PassContext& ctx);
  std::size_t silhouettedCount() const { return silhouetted_.size(); }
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
    const Silhouette* silhouette = nullptr;
  };
  void DrawItem(PassContext& ctx, const Item& item, const Program*& bound);

  std::vector<Item> opaque_;
  std::vector<Item> silhouetted_;
  std::vector<Item> transparent_;
};

}  // namespace engine::gl
