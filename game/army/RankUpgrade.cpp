#include "game/army/RankUpgrade.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/framework/LevelLoad.h"
#include "game/framework/ScriptableInt.h"
#include "game/items/Inventory.h"
#include "game/items/ItemType.h"
#include "game/items/ResourceCollector.h"
#include "game/ui/PanelEvent.h"

namespace game {

std::string RankUpgrade::resourceKey() const { return (ranklevel ? ranklevel->Key() : std::string()) + kKeySuffix; }

bool RankUpgrade::AtTop() const {
  const int level = ranklevel ? ranklevel->Value() : 0;
  return level < 0 || level >= static_cast<int>(upgradePrices.size());
}

int RankUpgrade::Price() const { return AtTop() ? 0 : upgradePrices[static_cast<std::size_t>(ranklevel->Value())]; }

void RankUpgrade::Awake() {
  if (AtTop()) {
    object().SetActive(false);
    return;
  }
  if (collector) collector->object().SetActive(false);
  if (upgradeNotif) upgradeNotif->SetActive(false);
}

void RankUpgrade::Initiate() {
  if (AtTop() || !collector || !coinKey) return;
  drop_ = collector->ItemDropEvent.Add([this] { UpdateFillAmount(); });
  if (!saving_) {
    saving_ = true;
    LevelLoad::AddSaveHandler(*this, [this] { Save(); });
  }
  if (header) header->text = "Lvl " + std::to_string(ranklevel->Value() + 1);
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  const int n = store ? store->GetInt(resourceKey(), Price()) : Price();
  collector->object().SetActive(true);
  collector->Initiate(*coinKey, n, [self = engine::Ref<RankUpgrade>(this)] {
    if (self) self->OnBuy();
  });
  if (Inventory* purse = collector->customInventory.get())
    purse_ =
        purse->InventoryUpdateEvent.Add([this](ItemType& type, int count) { CheckIfUpgradeAvailable(type, count); });
  if (Inventory* purse = collector->customInventory.get())
    CheckIfUpgradeAvailable(*coinKey, purse->GetAmount(*coinKey));
  UpdateFillAmount();
}

void RankUpgrade::OpenPanel() {
  const Inventory* purse = collector ? collector->customInventory.get() : nullptr;
  if (AtTop() || !upgradePanel || !purse || !coinKey || purse->GetAmount(*coinKey) < Price()) return;
  upgradePanel->Show();
}

void RankUpgrade::BuyNow() {
  if (!AtTop() && collector && collector->object().activeSelf()) OnBuy();
}

void RankUpgrade::OnBuy() {
  if (AtTop()) return;
  ranklevel->SetValue(ranklevel->Value() + 1);
  if (engine::PreferenceStore* store = engine::PreferenceStore::Current()) store->DeleteKey(resourceKey());
  if (!AtTop())
    Initiate();
  else
    Stop();
}

void RankUpgrade::Stop() {
  purse_.Disconnect();
  drop_.Disconnect();
  object().SetActive(false);
}

void RankUpgrade::UpdateFillAmount() {
  engine::SpriteRenderer* fill = fill_renderer.get();
  const int price = Price();
  if (!fill || !collector || !coinKey || price <= 0) return;
  fill->properties.SetFloat(kFill,
                            1.f - static_cast<float>(collector->LeftAmount(*coinKey)) / static_cast<float>(price));
}

void RankUpgrade::CheckIfUpgradeAvailable(ItemType& type, int count) {
  if (&type != coinKey.get() || !upgradeNotif) return;
  upgradeNotif->SetActive(count >= Price());
}

// Nothing is written at the top level: the purchase deleted the key, and a station that stopped
// has no payment running.
void RankUpgrade::Save() {
  engine::PreferenceStore* store = engine::PreferenceStore::Current();
  if (!store || AtTop() || !collector || !coinKey || !collector->object().activeSelf()) return;
  store->SetInt(resourceKey(), collector->LeftAmount(*coinKey));
}

void RankUpgrade::OnDestroy() { purse_.Disconnect(); }

void RankUpgrade::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<RankUpgrade>("RankUpgrade")
      .Fields("collector", &RankUpgrade::collector, "coinKey", &RankUpgrade::coinKey, "ranklevel",
              &RankUpgrade::ranklevel)
      .Field("upgradePrices", &RankUpgrade::upgradePrices)
      .Fields("fill_renderer", &RankUpgrade::fill_renderer, "header", &RankUpgrade::header, "upgradeNotif",
              &RankUpgrade::upgradeNotif, "upgradePanel", &RankUpgrade::upgradePanel)
      .Operation("Initiate", &RankUpgrade::Initiate)
      .Operation("BuyNow", &RankUpgrade::BuyNow)
      .Operation("OpenPanel", &RankUpgrade::OpenPanel)
      .Check([](const RankUpgrade& station, engine::LoadContext& ctx) {
        if (!station.ranklevel) ctx.Fail("ranklevel", "an upgrade station needs the rank's level");
        for (int price : station.upgradePrices)
          if (price < 1) ctx.Fail("upgradePrices", "an upgrade costs at least one coin");
      });
}

}  // namespace game
