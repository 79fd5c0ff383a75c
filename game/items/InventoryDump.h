#pragma once
// The state dump's view of the inventories: asset id → {"capacity": n, "items": {item name: count}}.

#include <nlohmann/json.hpp>

namespace game {

// Every Inventory asset of the current asset registry (empty without one); an inventory that was
// never loaded lists no items.
nlohmann::json DumpInventories();

}  // namespace game
