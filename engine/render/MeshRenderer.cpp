/*
 * Turns a renderer's shape, size and centre into a mesh key, matrices and a world box. These are
 * worked out from the public fields on each call, so a changed field counts at once and nothing
 * has to be invalidated. A capsule's matrix and every world box also read the mesh from the global
 * MeshCache, which builds it on first use.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/EnabledList.h"
#include "engine/render/MeshCache.h"

namespace engine {

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() { return EnabledList<MeshRenderer>::All(); }

// Normally gone from the list since its disable; this keeps the list sound whatever happens.
void MeshRenderer::OnEnable() { listed_.Join(this); }
void MeshRenderer::OnDisable() { listed_.Leave(); }

// A capsule keeps round ends whatever its size: its mesh is built for its proportions (in steps,
// see MeshCache) and scaled to the exact size; every other shape is a unit shape scaled by size.
MeshKey MeshRenderer::meshKey() const {
  MeshKey key{shape, segments, 2.f};
  // The test avoids dividing by a zero width. MeshCache raises a ratio below 1 to 1, so size (2,
  // 1, 2) gets a ball that the matrix then flattens.
  if (shape == MeshShape::Capsule) key.capsuleHeight = size.x > 1e-6f ? size.y / size.x : 1.f;
  return key;
}

Mat4 MeshRenderer::meshToLocalMatrix() const {
  Vec3 scale = size;
  if (shape == MeshShape::Capsule) {
    // Dividing by the built height, not the requested ratio, cancels the cache's rounding: size
    // (0.3, 1, 0.3) asks for 3.33, gets a mesh 3.35 tall, and scaling by 1 / 3.35 brings it back
    // to 1.
    const float height = std::max(1.f, MeshCache::Global().Get(meshKey()).bounds.size().y);
    scale = {size.x, size.y / height, size.z};
  }
  // Scales first and moves second, so center is not multiplied by size.
  return glm::scale(glm::translate(Mat4(1.f), center), scale);
}

Mat4 MeshRenderer::meshToWorldMatrix() const { return transform().localToWorldMatrix() * meshToLocalMatrix(); }

MeshBounds MeshRenderer::worldBounds() const {
  const MeshBounds local = MeshCache::Global().Get(meshKey()).bounds;
  const Mat4 m = meshToWorldMatrix();
  // Starts inside out so that the first corner sets both ends. The bits of corner pick a side per
  // axis: 5 takes max x, min y, max z.
  MeshBounds out{Vec3(1e30f), Vec3(-1e30f)};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 p{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                 corner & 4 ? local.max.z : local.min.z};
    out.Encapsulate(Vec3(m * Vec4(p, 1.f)));
  }
  return out;
}

void MeshRenderer::RemoveOverlay(const Material& overlay) {
  // Compares addresses, so another material with equal values stays.
  std::erase_if(overlays, [&](const Ref<Material>& m) { return m.get() == &overlay; });
}

std::unique_ptr<Material> MeshRenderer::MakeStandardMaterial() const {
  auto m = std::make_unique<Material>();
  m->SetName("Lit");
  return m;
}

void MeshRenderer::RegisterClass(ClassRegistry& registry) {
  EnumRegistry::Global().Register<MeshShape>("MeshShape", {{"Box", MeshShape::Box},
                                                           {"Sphere", MeshShape::Sphere},
                                                           {"Cylinder", MeshShape::Cylinder},
                                                           {"Cone", MeshShape::Cone},
                                                           {"Capsule", MeshShape::Capsule},
                                                           {"Plane", MeshShape::Plane}});
  registry.Register<MeshRenderer>("MeshRenderer")
      .Base<Renderer>()
      .Fields("shape", &MeshRenderer::shape, "size", &MeshRenderer::size, "center", &MeshRenderer::center, "segments",
              &MeshRenderer::segments, "overlays", &MeshRenderer::overlays, "castShadow", &MeshRenderer::castShadow);
}

}  // namespace engine
