/*
 * Forwards each collision query to the world of the current runtime, looked up afresh on every
 * call, so no world pointer is kept here. Queries test the shapes as last brought up to date:
 * after moving a transform, call SyncTransforms first if its new place must count before the next
 * physics step.
 */
#include "engine/physics/Physics.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask,
                                           QTI triggers) {
  const PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->Raycast(origin, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask,
                                            QTI triggers) {
  const PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

std::optional<RaycastHit> Physics::Linecast(Vec3 start, Vec3 end, LayerMask layerMask, QTI triggers) {
  // The direction goes in unnormalized, since the world divides it by its length: from (0,0,0) to
  // (3,0,4) the ray runs along (0.6,0,0.8) for 5 units. Coinciding points give a zero direction,
  // which the world rejects, so nothing is hit.
  return Raycast(start, end - start, glm::length(end - start), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layerMask, QTI triggers) {
  std::vector<Collider*> results;
  OverlapSphereNonAlloc(center, radius, results, layerMask, triggers);
  return results;
}

std::size_t Physics::OverlapSphereNonAlloc(Vec3 center, float radius, std::vector<Collider*>& results,
                                           LayerMask layerMask, QTI triggers) {
  // Cleared here too because without a world nothing else would, and a reused list would keep old
  // colliders beside a count of 0.
  results.clear();
  const PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->OverlapSphere(center, radius, results, layerMask, triggers) : 0;
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask layerMask, QTI triggers) {
  const PhysicsWorld* world = PhysicsWorld::Current();
  return world && world->CheckSphere(center, radius, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              LayerMask layerMask, QTI triggers) {
  const PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->SyncTransforms();
}

}  // namespace engine
