#include "engine/physics/BoxCollider.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

// A box scales along each of its axes with the object (a rotated parent's skew is not kept).
void BoxCollider::BuildShape(ColliderShape& out) const {
  PlaceShape(out, ShapeKind::Box);
  out.halfExtents = glm::abs(size * transform().lossyScale()) * 0.5f;
}

void BoxCollider::ReadShapeFields(ShapeFields& out) const {
  Collider::ReadShapeFields(out);
  out.size = size;
}

void BoxCollider::RegisterClass(ClassRegistry& registry) {
  registry.Register<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
}

}  // namespace engine
