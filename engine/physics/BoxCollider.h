#pragma once
// A box collider: size in the object's local units, centred on center, turned with the object.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vec3 size{1.f};  // local units along the object's axes

  void BuildShape(ColliderShape& out) const override;
  void ReadShapeFields(ShapeFields& out) const override;

  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
