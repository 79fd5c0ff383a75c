#pragma once
// A rank's upgrade station: it asks for the coins of the next rank level through its collector
// (drained from the coin purse), shows how far the payment has come, lights a badge when the
// purse holds enough, and raises the rank's level when the last coin arrives. The coins still
// missing are saved under resourceKey(), so a payment survives a restart. At the top level the
// station hides.
//
// Recipe: the scene (or the first world's start) calls Initiate once; after each purchase the
// station initiates itself for the next level.

#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace game {

class ItemType;
class PanelEvent;
class ResourceCollector;
class ScriptableInt;

class RankUpgrade : public engine::Component {
 public:
  static constexpr const char* kFill = "_Fill";
  static constexpr const char* kKeySuffix = "_up";

  engine::Ref<ResourceCollector> collector;  // its customInventory is the coin purse
  engine::Ref<ItemType> coinKey;
  engine::Ref<ScriptableInt> ranklevel;               // the rank's own level asset
  std::vector<int> upgradePrices;                     // coins for the upgrade from each level; index = level
  engine::Ref<engine::SpriteRenderer> fill_renderer;  // "_Fill": share of the price paid
  engine::Ref<engine::TextMesh> header;               // "Lvl" and the level it buys, over the station
  engine::Ref<engine::Object> upgradeNotif;  // shown while the purse holds the price
  engine::Ref<PanelEvent> upgradePanel;      // opened by OpenPanel; may be empty

  std::string resourceKey() const;
  // The price of the next level, or 0 at the top.
  int Price() const;
  bool AtTop() const;

  void Initiate();
  // Opens the upgrade panel while the purse holds the price (the scene wires the pad's zone to it).
  void OpenPanel();
  // Buys the next level at once, whatever the purse holds (the developer key U).
  void BuyNow();
  void Save();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnBuy();
  void UpdateFillAmount();
  void CheckIfUpgradeAvailable(ItemType& type, int count);
  void Stop();

  engine::ScopedConnection drop_;
  engine::ScopedConnection purse_;
  bool saving_ = false;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
