#pragma once
// Passes its object's trigger contacts on to handlers wired in the scene.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "game/framework/TriggerAction.h"

namespace game {

class TriggerCall : public engine::Component {
 public:
  TriggerAction onEnter;
  TriggerAction onStay;
  TriggerAction onExit;

 protected:
  void OnTriggerEnter(engine::Collider& other) override { onEnter.Invoke(other); }
  void OnTriggerStay(engine::Collider& other) override { onStay.Invoke(other); }
  void OnTriggerExit(engine::Collider& other) override { onExit.Invoke(other); }

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
