#pragma once
// A data asset through which scene buttons and animation events show and hide one panel.

#include <functional>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"

namespace game {

class PanelEvent : public engine::DataAsset {
 public:
  // One callback each, or empty; registering replaces the previous one.
  std::function<void()> showListener;
  std::function<void()> hideListener;

  // Call the listener if there is one (from scene bindings).
  void Show();
  void Hide();
  void RegisterShowListener(std::function<void()> action) { showListener = std::move(action); }
  void RegisterHideListener(std::function<void()> action) { hideListener = std::move(action); }
  // Empty the slot, whoever filled it.
  void UnregisterShowListener() { showListener = nullptr; }
  void UnregisterHideListener() { hideListener = nullptr; }
  void Clear();

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
