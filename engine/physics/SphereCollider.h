#pragma once
// A sphere collider: radius in local units, scaled by the largest axis of the object's scale.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // local units

  void BuildShape(ColliderShape& out) const override;
  void ReadShapeFields(ShapeFields& out) const override;

  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
