/*
 * Reaches the other side's object, transform and body through collider, which must be set for the
 * first two.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

Object& Collision::gameObject() const { return collider->object(); }
Transform& Collision::transform() const { return collider->transform(); }
Rigidbody* Collision::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace engine
