#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ClassRegistry.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

// A sphere stays a sphere: its radius scales by the largest axis of the object's scale.
void SphereCollider::BuildShape(ColliderShape& out) const {
  PlaceShape(out, ShapeKind::Sphere);
  const Vec3 s = glm::abs(transform().lossyScale());
  out.radius = std::abs(radius) * std::max({s.x, s.y, s.z});
}

void SphereCollider::ReadShapeFields(ShapeFields& out) const {
  Collider::ReadShapeFields(out);
  out.radius = radius;
}

void SphereCollider::RegisterClass(ClassRegistry& registry) {
  registry.Register<SphereCollider>("SphereCollider").Base<Collider>().Field("radius", &SphereCollider::radius);
}

}  // namespace engine
