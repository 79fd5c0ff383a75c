#pragma once
// The zone that tutorial steps listen to: it behaves exactly as a plain zone.

#include "engine/assets/ClassRegistryFwd.h"
#include "game/items/InteractZone.h"

namespace game {

class InteractZone_Tutorial : public InteractZone {
 protected:
  void OnEnter(Container& other) override;
  void OnExit(Container& other) override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
