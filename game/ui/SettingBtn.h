#pragma once
// The settings drawer's toggle: the drawer starts hidden and each click flips it.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class SettingBtn : public engine::Component {
 public:
  // The drawer.
  engine::Ref<engine::Object> content;

  // Bound to the button.
  void OnClick();

 protected:
  void Start() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
