#pragma once
// A body that the colliders on its object and its children belong to. Bodies are moved by code (the
// transform, or MovePosition and MoveRotation at the next physics step); the one force is gravity,
// which pulls a body that uses it while it is not kinematic. Nothing collides it to a stop: code that
// lets a body fall decides where it lands. A body is what makes contacts of its colliders reported.

#include <optional>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
 public:
  bool isKinematic = false;  // the game's physics mode of the body
  bool useGravity = false;   // falls at kGravity while not kinematic
  static constexpr float kGravity = 9.81f;  // units per second squared, downward

  Vec3 position() const;
  Quat rotation() const;
  // World units per second: how far the body moved over the last physics step, divided by its time.
  Vec3 velocity() const { return velocity_; }
  // Moves the body to a world position (rotation) at the next physics step, before contacts are found;
  // at once when the runtime has no collision world. The last call before the step wins.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);
  // Stops a fall: the body is at rest from now on, until gravity pulls it again.
  void Stop();

  ~Rigidbody() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void ApplyMoves();

  Vec3 velocity_{0.f};
  Vec3 lastPosition_{0.f};
  float fallSpeed_ = 0.f;  // units per second, downward, while gravity pulls
  std::optional<Vec3> pendingPosition_;
  std::optional<Quat> pendingRotation_;
  PhysicsWorld* world_ = nullptr;  // while it is tracked there
  bool moveQueued_ = false;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
