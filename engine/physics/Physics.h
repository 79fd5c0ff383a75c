#pragma once
// Class-wide collision queries against the running runtime's collision world (PhysicsWorld.h); with
// no world they find nothing. Distances in world units; masks default to every layer.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
 public:
  static constexpr float kInfinity = PhysicsWorld::kInfinity;
  using QTI = QueryTriggerInteraction;

  // The nearest hit along a ray; rays that start inside a solid shape do not hit it.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                           LayerMask layerMask = LayerMask::Everything(), QTI triggers = QTI::UseGlobal);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                            LayerMask layerMask = LayerMask::Everything(),
                                            QTI triggers = QTI::UseGlobal);
  // The nearest hit between two points.
  static std::optional<RaycastHit> Linecast(Vec3 start, Vec3 end, LayerMask layerMask = LayerMask::Everything(),
                                            QTI triggers = QTI::UseGlobal);
  // Colliders touching or inside the sphere, in the order they were made.
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layerMask = LayerMask::Everything(),
                                              QTI triggers = QTI::UseGlobal);
  // The same into a list kept by the caller (no allocation once it has grown); returns the count.
  static std::size_t OverlapSphereNonAlloc(Vec3 center, float radius, std::vector<Collider*>& results,
                                           LayerMask layerMask = LayerMask::Everything(), QTI triggers = QTI::UseGlobal);
  static bool CheckSphere(Vec3 center, float radius, LayerMask layerMask = LayerMask::Everything(),
                          QTI triggers = QTI::UseGlobal);
  // The first collider a moving sphere meets; those it starts in are not met.
  static std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kInfinity,
                                              LayerMask layerMask = LayerMask::Everything(),
                                              QTI triggers = QTI::UseGlobal);
  // Brings every collider to where its transform is now (otherwise done every physics step).
  static void SyncTransforms();
};

}  // namespace engine
