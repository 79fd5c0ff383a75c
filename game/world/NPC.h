#pragma once
// A character of the world (the smith): sits caged, walks to a point and stands there. Its
// controller's integer "State" is 0 caged, 2 walking, 1 standing. Speeds in world units and
// degrees per second.

#include <functional>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class AnimationController;
class Object;
}  // namespace engine

namespace game {

class NPC : public engine::Component {
 public:
  static constexpr const char* kStateParameter = "State";
  static constexpr int kCaged = 0, kStanding = 1, kWalking = 2;

  engine::Ref<engine::Object> graphic;  // the model, turned to look where the character goes
  float moveSpeed = 2.f;
  float rotationSpeed = 360.f;
  engine::Ref<engine::AnimationController> anim;

  // Places the character at position (world) with its model looking along LookDirection.
  void SetPosition(engine::Vec3 position, engine::Vec3 LookDirection);
  // Walks to position, slowing down near it, then looks along lookDirection and calls callBack.
  void GoTo(engine::Vec3 position, engine::Vec3 lookDirection, std::function<void()> callBack = {});
  // The caged pose.
  void CageNPC();
  // The standing pose (a character that is already free).
  void Stand();

 private:
  engine::Sequence Walk(engine::Vec3 target, engine::Vec3 lookDirection, std::function<void()> callBack);
  void SetState(int state);
  void Look(engine::Vec3 direction);

  engine::SequenceHandle walk_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
