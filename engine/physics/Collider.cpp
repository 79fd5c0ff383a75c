/*
 * Answers shape queries about a collider and keeps its place in the physics world. Bounds, closest
 * point and ray tests each build a fresh ColliderShape through the subclass's BuildShape, so they
 * use the current fields even when the collider is in no world. Enabling adds it to the runtime's
 * world if there is one, and disabling removes it. Exits still pending are sent from OnDestroy,
 * and the destructor drops them.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
std::uint64_t gNextSerial = 1;

// A component whose destruction has begun is no longer listed by its object (it is flagged before its
// disable call), which is how a collider tells being destroyed from being disabled.
bool BeingDestroyed(const Collider& c) {
  // Matched by address, since one object may carry several colliders.
  bool listed = false;
  c.object().ForEachComponent<Collider>([&](const Collider& other) { listed = listed || &other == &c; });
  return !listed;
}
}  // namespace

Collider::Collider() : serial_(gNextSerial++) {}

Collider::~Collider() {
  if (world_) world_->Detach(*this);
  if (pendingExits_) pendingExits_->DropExits(*this);
}

void Collider::ShapeChanged() {
  if (world_) world_->Queue(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return object().GetComponentInParent<Rigidbody>(); }

void Collider::ReadShapeFields(ShapeFields& out) const {
  out.center = center;
  out.isTrigger = isTrigger;
}

// Resets out first, so a subclass calls this before it writes its own sizes.
void Collider::PlaceShape(ColliderShape& out, ShapeKind kind) const {
  const Transform& t = transform();
  out = {};
  out.kind = kind;
  out.center = t.TransformPoint(center);
  out.rotation = t.rotation();
}

Bounds Collider::bounds() const {
  ColliderShape s;
  BuildShape(s);
  Vec3 min, max;
  ShapeBounds(s, min, max);
  return Bounds::FromMinMax(min, max);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  ColliderShape s;
  BuildShape(s);
  return ClosestPointOnShape(s, point);
}

// The direction is normalised so that distances are in world units: (0, 0, 5) with maxDistance 10
// reaches 10 units, not 50. A near-zero direction misses instead of dividing by zero.
std::optional<RaycastHit> Collider::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
  const float len = glm::length(direction);
  if (len < 1e-9f || maxDistance < 0.f) return std::nullopt;
  ColliderShape s;
  BuildShape(s);
  const auto hit = RaycastShape(s, origin, direction / len, maxDistance);
  if (!hit) return std::nullopt;
  return RaycastHit{const_cast<Collider*>(this), hit->point, hit->normal, hit->distance};
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Of(runtime())) world->Add(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Remove(*this, BeingDestroyed(*this));
}

void Collider::OnDestroy() {
  if (pendingExits_) pendingExits_->SendExits(*this);
}

void Collider::RegisterClass(ClassRegistry& registry) {
  // The base first, so that the shapes inherit its fields.
  registry.Register<Collider>("Collider").Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

}  // namespace engine
