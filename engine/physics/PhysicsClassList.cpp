/*
 * Hands the collider types and Rigidbody to the registry in one call, with Collider ahead of the
 * four shapes that build on it.
 */
#include "engine/physics/PhysicsClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsClasses(ClassRegistry& registry) {
  RegisterClasses<Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody>(registry);
}

}  // namespace engine
