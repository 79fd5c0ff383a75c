#pragma once
// Draws a mesh built in code (a shape of a size) with a material, then its overlay materials over
// it; may cast a soft blob shadow on the ground under it.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  MeshShape shape = MeshShape::Box;
  // Extent of the shape in the object's local units (a capsule is size.y tall and size.x wide).
  Vec3 size{1.f};
  // Where the shape's centre sits in the object's local space (local units).
  Vec3 center{0.f};
  // Facets around round shapes [3, 64].
  int segments = 12;
  // Extra materials drawn after the renderer's own one, in order (silhouettes, flashes, glows).
  std::vector<Ref<Material>> overlays;
  // Puts a soft round shadow on the ground under the object.
  bool castShadow = false;

  // The components drawn this frame: enabled, on objects active in the hierarchy.
  static const std::vector<MeshRenderer*>& Enabled();

  MeshKey meshKey() const;
  // Maps the cached mesh into the object's local space (size and centre).
  Mat4 meshToLocalMatrix() const;
  Mat4 meshToWorldMatrix() const;
  // The world box around the drawn mesh.
  MeshBounds worldBounds() const;

  // Appends an overlay; RemoveOverlay takes out every entry of that material.
  void AddOverlay(Material& overlay) { overlays.emplace_back(&overlay); }
  void RemoveOverlay(const Material& overlay);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<Material> MakeStandardMaterial() const override;

 private:
  EnabledList<MeshRenderer>::Place listed_;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
