#pragma once
// Developer shortcut: the key C collects the next gear piece of the list that is not owned yet, as
// if a beaten squad had dropped its scroll and the player had picked it up.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GearLibrary;
class SoldierGear;

class DevCollectGear : public engine::Component {
 public:
  engine::Ref<GearLibrary> library;
  std::vector<engine::Ref<SoldierGear>> pieces;  // in the order they are handed out

  // Collects the first piece of the list that is neither collected nor forged; false when none is left.
  bool CollectNext();

  void Update() override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
