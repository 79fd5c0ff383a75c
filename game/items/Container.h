#pragma once
// The player's carrier: owns the carried Inventory, pulls collected pickups in, holds one caught
// animal at a time and tells stations whether the player lets them drain it. Pickups and zones find
// it through colliders tagged "Catcher" on its object or its children.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class AnimationController;
class Collider;
}

namespace game {

class Animal;
class CarrierPack;
class InputProvider;
class Inventory;
class ItemType;
class PickupItem_Item;
class ScriptableBool;
class ScriptableEvent;

class Container : public engine::Component {
 public:
  // What the player carries.
  engine::Ref<game::Inventory> Inventory;
  // The source of the joystick's touch state.
  engine::Ref<InputProvider> inputprovider;
  // Seconds a collected pickup takes to fly into the carrier.
  float pickDuration = 0.25f;
  // Where collected items go and are shown (the stack on the character's back); without one they
  // fly to 1 unit above the carrier and vanish.
  engine::Ref<CarrierPack> pack;
  // Landed pickups this close to the carrier (world units, to their trigger) fly in as if touched;
  // 0 leaves collecting to the "Catcher" collider alone.
  float pullRadius = 0.f;
  // The character's animation controller, taken from its motor on the first frame.
  engine::Ref<engine::AnimationController> anim;
  // A collected pickup has arrived (its unit was counted when it was taken).
  engine::OwnedEvent<Container, ItemType&> ItemPickEvent;
  // True when stations may drain the carrier (the finger left the screen), false when it touches again.
  engine::OwnedEvent<Container, bool> DepleteEvent;

  // The animal slot.
  static constexpr const char* kHoldingParameter = "IsHolding";  // the character's holding pose
  static constexpr float kDropDistance = 3.f;   // units to the hold point's left where an animal is put down
  engine::Ref<engine::Object> animalHoldPoint;  // where a caught animal is held; the carrier itself when empty
  engine::Ref<ScriptableBool> animalHold;       // true while an animal is held
  engine::Ref<ScriptableEvent> animalDrop;      // raising it puts the held animal down
  engine::Ref<Animal> currentAnimal;            // the held animal, or empty

  // Where item flights leaving the carrier start: 1.2 units above it.
  engine::Vec3 BasePos() const;
  bool HasStoreSpace() const;

  // Takes one unit of the pickup's type into Inventory and pulls the pickup in; false (nothing
  // taken) when the inventory has no free space or the pickup has no type.
  virtual bool PickItem(PickupItem_Item& item);

  // The held animal's item type, or nullptr.
  ItemType* animalType() const;
  bool HasAnimal() const { return static_cast<bool>(currentAnimal); }
  // Holds the animal at the hold point (keeping where it is in the world); false when one is held already.
  bool PickAnimal(Animal& animal);
  // Gives up the held animal without moving it (a pot takes it); nullptr when none was held.
  Animal* RemoveAnimal();
  // Puts the held animal down kDropDistance units to the hold point's left; nothing when none is held.
  void DropAnimal();

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Sequence Pull(engine::Ref<PickupItem_Item> item);
  void SetHolding(bool holding);

  engine::ScopedConnection touch_;
  engine::ScopedConnection drop_;          // to animalDrop while an animal is held
  std::vector<engine::Collider*> nearby_;  // kept between steps so the search allocates nothing

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
