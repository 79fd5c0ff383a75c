#pragma once
// A trigger area that reacts only to the player's carrier (a collider tagged "Catcher") and hands its
// arrival, each physics step of its stay and its departure to scene-wired handlers.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/WiredEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace game {

class Container;

class InteractZone : public engine::Component {
 public:
  static constexpr const char* kCatcherTag = "Catcher";

  engine::Ref<engine::Collider> col;             // its trigger; the object's own collider when left empty
  engine::Ref<engine::ParticleSystem> MainPs;    // idle effect while open, may be empty
  engine::Ref<engine::ParticleSystem> EnterPs;   // played on each entry, may be empty
  bool vibrate = false;                          // a tick pulse on each entry
  engine::WiredEvent<Container&> TriggerEnter;
  engine::WiredEvent<Container&> TriggerStay;
  engine::WiredEvent<Container&> TriggerExit;

  // Whether the zone is open (its trigger is enabled).
  bool IsActive() const;
  // Opens or closes the zone with its idle effect.
  void Activate(bool active);
  // Plays the idle effect with its children, or stops it and clears its particles at once.
  void ActivatePs(bool active);

 protected:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  virtual void OnEnter(Container& other);
  virtual void OnExit(Container& other);

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
