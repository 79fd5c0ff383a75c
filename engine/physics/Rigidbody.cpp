/*
 * Holds requested moves until they are applied to the transform, and tells the runtime's collision
 * world when a body comes, goes or is switched on or off. MovePosition and MoveRotation fill
 * separate pending slots, which ApplyMoves writes out and empties. Without a world nothing would
 * apply them later, so ApplyMoves then runs at once.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vec3 Rigidbody::position() const { return transform().position(); }
Quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::MovePosition(Vec3 position) {
  pendingPosition_ = position;
  if (PhysicsWorld* world = PhysicsWorld::Of(runtime())) world->QueueMove(*this);
  else ApplyMoves();
}

void Rigidbody::MoveRotation(Quat rotation) {
  pendingRotation_ = rotation;
  if (PhysicsWorld* world = PhysicsWorld::Of(runtime())) world->QueueMove(*this);
  else ApplyMoves();
}

// A move that is already pending survives this call and is still applied later.
void Rigidbody::Stop() {
  fallSpeed_ = 0.f;
  velocity_ = Vec3{0.f};
  lastPosition_ = position();
}

void Rigidbody::ApplyMoves() {
  moveQueued_ = false;
  // Each slot is written only if set, so a body given just a rotation keeps its transform's
  // current position.
  if (pendingPosition_) transform().SetPosition(*pendingPosition_);
  if (pendingRotation_) transform().SetRotation(*pendingRotation_);
  pendingPosition_.reset();
  pendingRotation_.reset();
}

// Colliders find their body among their parents; the world asks again whenever a body comes or goes.
void Rigidbody::Awake() {
  if (PhysicsWorld* world = PhysicsWorld::Of(runtime())) world->BodiesChanged();
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Of(runtime())) world->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
  if (PhysicsWorld* world = PhysicsWorld::Of(runtime())) world->BodiesChanged();
}

// Covers a body that is still tracked when it dies, which the world would otherwise go on pointing
// to.
Rigidbody::~Rigidbody() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody::RegisterClass(ClassRegistry& registry) {
  registry.Register<Rigidbody>("Rigidbody")
      .Fields("isKinematic", &Rigidbody::isKinematic, "useGravity", &Rigidbody::useGravity);
}

}  // namespace engine
