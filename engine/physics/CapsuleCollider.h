#pragma once
// A capsule collider: a segment along one of the object's axes with a radius; height is the whole
// length from cap to cap (local units); a height below twice the radius makes a sphere.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;  // local units, scaled by the larger of the two other axes' scales
  float height = 2.f;   // local units, scaled by the direction axis' scale
  CapsuleDirection direction = CapsuleDirection::Y;

  void BuildShape(ColliderShape& out) const override;
  void ReadShapeFields(ShapeFields& out) const override;

  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
