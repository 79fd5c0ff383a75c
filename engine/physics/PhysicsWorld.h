#pragma once
// The collision world of a runtime (a frame service): keeps a Bullet collision object for every
// enabled collider of the runtime's active objects, finds contacts after every physics step and
// answers ray casts, sphere casts and overlap tests. Create one per runtime, after the runtime and
// before it goes; colliders enabled before it exists join it when it is made.
//
// Contacts, found in each physics step after the components' physics updates:
//  * A pair is in contact while the two shapes touch or overlap: enter on the first step, stay on every
//    step after, exit on the first step apart. Two triangle meshes never touch.
//  * Only pairs in which at least one collider has a Rigidbody (on its object or a parent, kinematic
//    or not) are reported; colliders without one never report to each other, which keeps the static
//    world (ground, trees, zones) from being tested against itself.
//  * Trigger contacts (OnTriggerEnter/Stay/Exit with the other collider): a trigger with any other
//    collider, trigger or solid. Collisions (OnCollisionEnter/Stay/Exit with a Collision, its contact
//    points and relative velocity): two solid colliders.
//  * Each report reaches every created component of each collider's object while that object is
//    active, the side of the collider made first first. A step sends all its exits, then all enters,
//    then all stays, each in the order of the pairs' creation serials, never of addresses.
//  * A collider that is disabled, or whose object goes inactive, ends its contacts at once: each side
//    whose object is still active gets the exit. A destroyed collider ends them too; the other sides
//    get the exit from its destruction call, while it still exists, and its own object does not.
//
// Queries see colliders where the last physics step (or SyncTransforms) left them; a collider enabled
// since then is where it was when enabled. Distances beyond 10,000 units are taken as 10,000.
//
// A step brings up to date the colliders with a body, every collider when a body came or went, and
// the others only when they moved (their transform or a parent's changed) or joined since the last
// step: a standing collider costs a step nothing. Its shape fields are read then too, so code that
// changes the fields of a standing collider in place (none of the game's does) calls ShapeChanged.

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

class btCollisionWorld;

namespace engine {

class Collider;
class Object;
class Rigidbody;

class PhysicsWorld final : public FrameService, private MoveListener {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of a runtime, or of the running one; nullptr when it has none.
  static PhysicsWorld* Of(const Runtime& runtime);
  static PhysicsWorld* Current();

  // One physics step of dt seconds: pending body moves, body velocities, transforms, contacts.
  void PhysicsStep(float dt) override;
  // Brings every collider to where its transform is now.
  void SyncTransforms();

  // The nearest hit along a ray (direction need not be unit; maxDistance in world units).
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask,
                                    QueryTriggerInteraction triggers) const;
  // Every collider the ray hits, nearest first (one hit per collider).
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask,
                                     QueryTriggerInteraction triggers) const;
  // Fills results with the colliders touching or inside the sphere, in creation order; their count.
  std::size_t OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results, LayerMask layerMask,
                            QueryTriggerInteraction triggers) const;
  bool CheckSphere(Vec3 center, float radius, LayerMask layerMask, QueryTriggerInteraction triggers) const;
  // The first collider that a sphere of radius moving along direction meets (not those it starts in).
  std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                       LayerMask layerMask, QueryTriggerInteraction triggers) const;

  // Whether queries that say UseGlobal hit triggers.
  bool queriesHitTriggers = true;

  std::size_t colliderCount() const;
  // Pairs in contact now.
  std::size_t contactCount() const;
  // The Bullet world underneath, for tools and for measuring against.
  btCollisionWorld& bulletWorld();

 private:
  friend class Collider;
  friend class Rigidbody;
  void Add(Collider& collider);
  void Remove(Collider& collider, bool destroyed);
  void SendExits(Collider& destroyed);
  void DropExits(Collider& destroyed);
  void Detach(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void QueueMove(Rigidbody& body);
  void BodiesChanged();
  void Queue(Collider& collider);
  void ObjectMoved(Object& object) override;

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
