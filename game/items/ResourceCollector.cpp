#include "game/items/ResourceCollector.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/feedback/HyperAudioEvent.h"
#include "game/framework/ParticlePool.h"
#include "game/items/Container.h"
#include "game/items/Inventory.h"
#include "game/items/ItemTransfer.h"
#include "game/items/ItemType.h"

namespace game {

void ResourceCollector::Initiate(std::span<const UnlockResource> resources, std::function<void()> CallBack) {
  BuyCallBack = std::move(CallBack);
  requiredResources.Clear();
  for (const UnlockResource& r : resources)
    if (ItemType* type = r.type.get()) requiredResources[*type] = r.Count;
  if (initiated_) ItemRefreshEvent.Invoke();
  initiated_ = true;
}

void ResourceCollector::Initiate(ItemType& type, int count, std::function<void()> callBack) {
  const UnlockResource one{&type, count};
  Initiate(std::span<const UnlockResource>(&one, 1), std::move(callBack));
}

int ResourceCollector::LeftAmount(const ItemType& type) const {
  const int* left = requiredResources.Find(type);
  return left ? *left : 0;
}

void ResourceCollector::StartDepletion(bool deplete) {
  StopSequence(currentDepletion);
  if (deplete && currentContainer) currentDepletion = StartSequence(Deplete());
}

void ResourceCollector::Finished() {
  deplete_.Disconnect();
  StopAllSequences();
  currentDepletion = {};
  if (BuyCallBack) BuyCallBack();
}

engine::Connection ResourceCollector::SubscribeInventoryUpdate(std::function<void(ItemType&, int)> handler) {
  return InventoryUpdateEvent.Add(std::move(handler));
}

engine::Connection ResourceCollector::SubscribeItemRefresh(std::function<void()> handler) {
  return ItemRefreshEvent.Add(std::move(handler));
}

// Any collider of the carrier's hierarchy counts here (its body as well as its catcher), so one
// carrier may be inside with several colliders at once: it is taken on the first and let go on the
// last, and never subscribed twice.
void ResourceCollector::OnTriggerEnter(engine::Collider& other) {
  Container* carrier = other.GetComponentInParent<Container>();
  spdlog::debug("{}: {} entered, carrier {}", object().name(), other.object().name(), carrier ? "found" : "not found");
  if (!carrier) return;
  if (currentContainer == carrier) {
    ++carrierContacts_;
    return;
  }
  if (currentContainer) return;  // one carrier at a time
  currentContainer = carrier;
  carrierContacts_ = 1;
  deplete_ = carrier->DepleteEvent.Add([this](bool deplete) { StartDepletion(deplete); });
}

void ResourceCollector::OnTriggerExit(engine::Collider& other) {
  Container* carrier = other.GetComponentInParent<Container>();
  if (!carrier || currentContainer != carrier) return;
  if (--carrierContacts_ > 0) return;
  ForgetCarrier();
}

void ResourceCollector::OnDisable() { ForgetCarrier(); }

void ResourceCollector::ForgetCarrier() {
  StopSequence(currentDepletion);
  currentDepletion = {};
  deplete_.Disconnect();
  currentContainer.Reset();
  carrierContacts_ = 0;
}

// Step k moves at most vpcCurve(k) units of every required type, and never more than the source
// holds or than is still missing. The count starts again at 0 each time delivery starts, so every
// touch or departure resets the speed-up. The source is fixed for the whole run.
engine::Sequence ResourceCollector::Deplete() {
  const engine::Ref<Container> carrier = currentContainer;
  std::vector<engine::Ref<ItemType>> types;
  for (const ItemMap::Entry& e : requiredResources) types.emplace_back(e.type);
  const engine::Ref<Inventory> source = customInventory ? customInventory : carrier->Inventory;

  for (int step = 0;; ++step) {
    if (!carrier || !source) co_return;
    if (step > 0) ItemDropEvent.Invoke();
    const int most = static_cast<int>(vpcCurve.Evaluate(static_cast<float>(step)));
    for (const engine::Ref<ItemType>& t : types) {
      ItemType* type = t.get();
      int* missing = type ? requiredResources.Find(*type) : nullptr;
      if (!missing) continue;
      const int moved = std::min({most, source->GetAmount(*type), *missing});
      if (moved <= 0) continue;
      source->Use(*type, moved);
      *missing -= moved;
      Deliver(*carrier, *type);
      InventoryUpdateEvent.Invoke(*type, *missing);
    }
    const bool complete = std::all_of(requiredResources.begin(), requiredResources.end(),
                                      [](const ItemMap::Entry& e) { return e.count <= 0; });
    if (complete) {
      Finished();
      co_return;
    }
    co_await engine::WaitSeconds{cashSpawnRate};
  }
}

// One flight stands for every unit of the type moved in this step.
void ResourceCollector::Deliver(Container& carrier, ItemType& type) {
  engine::Random& random = runtime().random();
  const engine::Object& centre = collectPoint ? *collectPoint : object();
  const float degrees = static_cast<float>(random.Range(-180, 180));
  const engine::Vec3 direction = engine::AngleAxis(degrees, engine::kUp) * engine::kForward;
  const engine::Vec3 landing = centre.transform().position() + direction * collectRadius * random.Range(0.6f, 1.f);
  if (ItemTransfer* flight = type.Drop.get()) {
    const engine::Ref<ParticlePool> ps = dropPS;
    flight->Create(carrier.BasePos(), landing, [ps, landing] {
      if (ps) ps->Play(landing);
    });
  }
  if (cashDrop_sfx) cashDrop_sfx->PlayClip();
}

void ResourceCollector::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ResourceCollector>("ResourceCollector")
      .Fields("cashSpawnRate", &ResourceCollector::cashSpawnRate, "collectRadius", &ResourceCollector::collectRadius,
              "collectPoint", &ResourceCollector::collectPoint, "cashDrop_sfx", &ResourceCollector::cashDrop_sfx,
              "dropPS", &ResourceCollector::dropPS, "vpcCurve", &ResourceCollector::vpcCurve, "customInventory",
              &ResourceCollector::customInventory);
}

}  // namespace game
