#pragma once
// A store of items as its displays see it: the counts per type, an update per changed type and a
// refresh when the whole map changed.

#include <functional>

#include "engine/core/Event.h"
#include "game/items/ItemMap.h"

namespace game {

class ItemType;

class IItemContainer {
 public:
  virtual ~IItemContainer() = default;

  virtual const ItemMap& ContainerItems() const = 0;
  // Calls handler(type, new count) after each change of one type; disconnect to unsubscribe.
  virtual engine::Connection SubscribeInventoryUpdate(std::function<void(ItemType&, int)> handler) = 0;
  // Calls handler when the whole map changed and displays must redraw; disconnect to unsubscribe.
  virtual engine::Connection SubscribeItemRefresh(std::function<void()> handler) = 0;
};

}  // namespace game
