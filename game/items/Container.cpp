#include "game/items/Container.h"

#include <algorithm>

#include "engine/anim/AnimationController.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/framework/ScriptableBool.h"
#include "game/framework/ScriptableEvent.h"
#include "game/items/CarrierPack.h"
#include "game/items/Inventory.h"
#include "game/items/ItemType.h"
#include "game/items/PickupItem_Item.h"
#include "game/player/CharacterMotor.h"
#include "game/player/InputProvider.h"
#include "game/world/Animal.h"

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

// Developer shortcut: T puts the held animal down.
void Container::Update() {
  if (engine::Input::GetKeyDown(engine::Key::T)) DropAnimal();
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

ItemType* Container::animalType() const {
  const Animal* animal = currentAnimal.get();
  return animal ? animal->Type.get() : nullptr;
}

bool Container::PickAnimal(Animal& animal) {
  if (HasAnimal()) return false;
  if (animalDrop) drop_ = animalDrop->Event.Add([this] { DropAnimal(); });
  SetHolding(true);
  engine::Object* holder = animalHoldPoint ? animalHoldPoint.get() : &object();
  animal.object().SetParent(holder, true);
  currentAnimal = &animal;
  return true;
}

Animal* Container::RemoveAnimal() {
  drop_.Disconnect();
  SetHolding(false);
  Animal* animal = currentAnimal.get();
  currentAnimal.Reset();
  return animal;
}

void Container::DropAnimal() {
  Animal* animal = currentAnimal.get();
  if (!animal) return;
  const engine::Transform& holder = animalHoldPoint ? animalHoldPoint->transform() : transform();
  animal->DropedDown(transform().position() - kDropDistance * holder.right());
  RemoveAnimal();
}

void Container::SetHolding(bool holding) {
  if (anim) anim->SetBool(kHoldingParameter, holding);
  if (animalHold) animalHold->SetValue(holding);
}

// A carrier that goes with its animal in hand (its scene unloading) clears the shared flag for the
// next scene without calling anyone: its listeners are going too.
void Container::OnDestroy() {
  if (!HasAnimal()) return;
  drop_.Disconnect();
  if (animalHold) animalHold->ForceValue(false);
  currentAnimal.Reset();
}

void Container::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<Container>("Container")
      .Fields("Inventory", &Container::Inventory, "inputprovider", &Container::inputprovider, "pickDuration",
              &Container::pickDuration, "pack", &Container::pack, "pullRadius", &Container::pullRadius,
              "animalHoldPoint", &Container::animalHoldPoint, "animalHold", &Container::animalHold, "animalDrop",
              &Container::animalDrop)
      .Operation("DropAnimal", &Container::DropAnimal);
}

}  // namespace game
