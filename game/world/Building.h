#pragma once
// A building that stays closed until the character who runs it is freed from its cage: the
// character then walks to its stand point, the building shows and stays open for good (its flag is
// saved the moment the cage opens). The forge is such a building.

#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace game {

class Cage;
class NPC;

class Building : public engine::Component {
 public:
  static constexpr float kFocusDelay = 2.f;     // seconds after the character arrives
  static constexpr float kFocusDuration = 2.5f;  // seconds the camera stays on the building

  std::string buildingKey;               // the saved key of the open flag
  engine::Ref<engine::Object> content;   // the building itself, shown only while open
  engine::Ref<NPC> targetNPC;
  engine::Ref<Cage> targetCage;          // may be empty: the building is open from the start
  engine::Vec3 NPCStandPoint{0.f};       // where the freed character stands (world), taken at creation
  engine::OwnedEvent<Building> UnlockEvent;  // the building opened during play

  bool isActive() const;
  bool isOpen() const;

  // Moves the camera onto the building for a while.
  void Focus();

 protected:
  void Awake() override;

  // Runs whenever the building is or becomes open; nothing here.
  virtual void Initiate() {}

 private:
  void OnUnlock();
  void OnNPCReach();

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
