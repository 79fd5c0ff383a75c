/*
 * Each collision callback invokes the event of the same phase at once, handing on the record it
 * received. Nothing is filtered, stored or delayed.
 */
#pragma once
// Passes its object's collisions on to handlers wired in the scene.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "game/framework/CollisionStayEvent.h"

namespace game {

class CollisionCall : public engine::Component {
 public:
  // The three handler lists are independent, so a handler needed in two phases must be wired to
  // both.
  CollisionStayEvent EnterEvent;
  CollisionStayEvent StayEvent;
  CollisionStayEvent ExitEvent;

 protected:
  void OnCollisionEnter(const engine::Collision& collision) override { EnterEvent.Invoke(collision); }
  void OnCollisionStay(const engine::Collision& collision) override { StayEvent.Invoke(collision); }
  void OnCollisionExit(const engine::Collision& collision) override { ExitEvent.Invoke(collision); }

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
