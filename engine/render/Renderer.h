#pragma once
// What mesh and sprite renderers share: a material, a colour tint, per-renderer property overrides
// and, on request, a material of the renderer's own.

#include <memory>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

class Renderer : public Component {
 public:
  // The material drawn; none draws with the renderer kind's standard material.
  Ref<Material> material;
  // Multiplies the material's "_Color" (RGBA, 0..1).
  Vec4 color{1.f};
  // Overrides of the material properties for this renderer only (main material and overlays).
  MaterialPropertyBlock properties;

  // This renderer's own material: made on first use as a copy of `material` (or of the standard
  // one), which it then replaces; other renderers of that material are not affected by changes.
  Material& OwnMaterial();
  bool hasOwnMaterial() const { return ownMaterial_ && material.get() == ownMaterial_.get(); }

  // The properties as this renderer draws a material of its own (the main one by default):
  // its overrides first, then the material's values.
  ResolvedProperties Resolve(const Material* of = nullptr) const {
    return {&properties, of ? of : material.get()};
  }

 protected:
  // The standard material of the renderer kind, for OwnMaterial when none is set.
  virtual std::unique_ptr<Material> MakeStandardMaterial() const = 0;

 private:
  std::unique_ptr<Material> ownMaterial_;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
