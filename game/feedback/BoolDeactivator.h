#pragma once
// Shows or hides its own object with every assignment of a shared boolean.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/ScriptableBool.h"

namespace game {

class BoolDeactivator : public engine::Component {
 public:
  engine::Ref<ScriptableBool> targetEvent;
  // Shows the object while the value is false instead.
  bool reverse = false;
  // The object's state when the component is created.
  bool defaultActive = true;

  // Sets the own object active to active (to its opposite when reverse).
  void Activate(bool active);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ScopedConnection listening_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
