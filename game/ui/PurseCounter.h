#pragma once
// The coin counter on screen: shows how many of one currency the purse holds, and every change.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class Inventory;
class ItemType;

class PurseCounter : public engine::Component {
 public:
  engine::Ref<Inventory> purse;
  engine::Ref<ItemType> type;
  engine::Ref<engine::Text> amountTxt;

 protected:
  void Start() override;

 private:
  void Show(int amount);

  engine::ScopedConnection updates_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
