#pragma once
// What a ray or sphere cast hit, and whether queries see trigger colliders.

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query hits triggers: as the world's queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0.f};      // world position of the hit
  Vec3 normal{0.f};     // unit surface normal at the hit, facing the ray
  float distance = 0.f;  // world units from the origin along the direction

  Transform& transform() const;
  // The hit collider's attached body, or nullptr.
  Rigidbody* rigidbody() const;
};

}  // namespace engine
