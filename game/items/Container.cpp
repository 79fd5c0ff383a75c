#include "game/items/Container.h"

#include <algorithm>

#include "engine/anim/AnimationController.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/items/CarrierPack.h"
#include "game/items/Inventory.h"
#include "game/items/ItemType.h"
#include "game/items/PickupItem_Item.h"
#include "game/player/CharacterMotor.h"
#include "game/player/InputProvider.h"

namespace game {

engine::Vec3 Container::BasePos() const { return transform().position() + engine::kUp * 1.2f; }

bool Container::HasStoreSpace() const { return Inventory && Inventory->HasSpace(); }

bool Container::PickItem(PickupItem_Item& item) {
  if (!HasStoreSpace() || !item.type) return false;
  Inventory->TryAdd(*item.type, 1);
  StartSequence(Pull(engine::Ref<PickupItem_Item>(item)));
  return true;
}

// The motor finds the model's controller when it is created, so by the first frame it is known.
// Stations only listen to DepleteEvent: a lifted finger means the player stands and lets them take.
void Container::Start() {
  if (const CharacterMotor* motor = object().GetComponent<CharacterMotor>()) anim = motor->anim;
  if (InputProvider* provider = inputprovider.get())
    touch_ = provider->OnTouch([this](bool touching) { DepleteEvent.Invoke(!touching); });
}

// Only collectable pickups are found: a pickup's trigger is switched off while it is in the air and
// after it was taken. A full carrier leaves them where they are rather than making them all bounce.
void Container::FixedUpdate() {
  if (pullRadius <= 0.f || !HasStoreSpace()) return;
  const std::size_t found =
      engine::Physics::OverlapSphereNonAlloc(transform().position(), pullRadius, nearby_,
                                             engine::LayerMask::Everything(), engine::QueryTriggerInteraction::Collide);
  for (std::size_t i = 0; i < found && HasStoreSpace(); ++i) {
    engine::Collider* c = nearby_[i];
    auto* pickup = c ? c->object().GetComponent<PickupItem_Item>() : nullptr;
    if (pickup && pickup->col.get() == c && c->enabled()) pickup->Collect(*this);
  }
}

// A straight line to a point 1 unit above where the carrier is now (or to the top of its pack's
// stack), so the pickup chases a walking player. The pull is the carrier's own sequence: the pickup
// is only moved, and goes back to its pool at the end (through the pack when there is one). A
// pickup switched off on the way (its scene going) is simply dropped.
engine::Sequence Container::Pull(engine::Ref<PickupItem_Item> item) {
  const engine::Vec3 start = item->transform().position();
  ItemType& type = *item->type;
  float elapsed = 0.f;
  while (elapsed < pickDuration) {
    if (!item || !item->object().activeInHierarchy()) co_return;
    elapsed = std::min(elapsed + runtime().time().deltaTime(), pickDuration);
    const float u = std::clamp(elapsed / pickDuration, 0.f, 1.f);
    const engine::Vec3 target = pack ? pack->GetStorePos() : transform().position() + engine::kUp;
    item->transform().SetPosition(start + (target - start) * u);
    co_await engine::EndOfFrame{};
  }
  if (item) {
    if (pack)
      pack->PutItem(*item);
    else
      item->Deactive();
  }
  ItemPickEvent.Invoke(type);
}

void Container::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<Container>("Container")
      .Fields("Inventory", &Container::Inventory, "inputprovider", &Container::inputprovider, "pickDuration",
              &Container::pickDuration, "pack", &Container::pack, "pullRadius", &Container::pullRadius);
}

}  // namespace game
