#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

// A capsule stays a capsule: its radius scales by the larger of its two cross axes and its length by
// its own axis. When the caps meet (height at most twice the radius) it is a sphere.
void CapsuleCollider::BuildShape(ColliderShape& out) const {
  PlaceShape(out, ShapeKind::Capsule);
  const int axis = std::clamp(static_cast<int>(direction), 0, 2);
  const Vec3 s = glm::abs(transform().lossyScale());
  out.axis = axis;
  out.radius = std::abs(radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  out.halfLength = std::max(0.f, std::abs(height) * s[axis] * 0.5f - out.radius);
  if (out.halfLength <= 0.f) out.kind = ShapeKind::Sphere;
}

void CapsuleCollider::ReadShapeFields(ShapeFields& out) const {
  Collider::ReadShapeFields(out);
  out.radius = radius;
  out.height = height;
  out.axis = static_cast<int>(direction);
}

void CapsuleCollider::RegisterClass(ClassRegistry& registry) {
  EnumRegistry::Global().Register<CapsuleDirection>(
      "CapsuleDirection", {{"X", CapsuleDirection::X}, {"Y", CapsuleDirection::Y}, {"Z", CapsuleDirection::Z}});
  registry.Register<CapsuleCollider>("CapsuleCollider")
      .Base<Collider>()
      .Fields("radius", &CapsuleCollider::radius, "height", &CapsuleCollider::height, "direction",
              &CapsuleCollider::direction);
}

}  // namespace engine
