#pragma once
// The currency counter on screen: shows the player's cash and every change of it.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class CashUIManager : public engine::Component {
 public:
  engine::Ref<engine::Text> amountTxt;

 protected:
  void Start() override;

 private:
  void Show(int amount);

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
