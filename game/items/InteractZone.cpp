/*
 * Narrows the physics trigger callbacks to the player's carrier and passes them on to the wired
 * events. Entry and exit go through the virtual OnEnter and OnExit, so a derived zone can add to
 * them, while a stay invokes its event directly. Whether the zone is open is held nowhere but in
 * the collider's enabled flag, which IsActive reads and Activate writes.
 */
#include "game/items/InteractZone.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/feedback/VibrationManager.h"
#include "game/items/Container.h"

namespace game {

namespace {

// The carrier behind a collider, only when that collider is the carrier's catcher: the character's
// body and other colliders of its hierarchy never count.
Container* CatcherOf(engine::Collider& other) {
  // The tag is tested first, so other colliders cost no search up the hierarchy.
  if (!other.CompareTag(InteractZone::kCatcherTag)) return nullptr;
  return other.GetComponentInParent<Container>();
}

}  // namespace

bool InteractZone::IsActive() const { return col && col->enabled(); }

void InteractZone::Activate(bool active) {
  if (col) col->SetEnabled(active);
  ActivatePs(active);
}

// Called on its own this changes only the look: the trigger keeps its state.
void InteractZone::ActivatePs(bool active) {
  engine::ParticleSystem* ps = MainPs.get();
  if (!ps) return;
  if (active)
    ps->Play(true);
  else
    ps->Stop(true);
}

void InteractZone::Awake() {
  if (!col) col = object().GetComponent<engine::Collider>();
}

void InteractZone::OnTriggerEnter(engine::Collider& other) {
  if (Container* carrier = CatcherOf(other)) OnEnter(*carrier);
}

void InteractZone::OnTriggerStay(engine::Collider& other) {
  if (Container* carrier = CatcherOf(other)) TriggerStay.Invoke(*carrier);
}

void InteractZone::OnTriggerExit(engine::Collider& other) {
  if (Container* carrier = CatcherOf(other)) OnExit(*carrier);
}

// Wired handlers run before the pulse and the entry effect. An override has to call this version,
// or the entry reaches none of them.
void InteractZone::OnEnter(Container& other) {
  TriggerEnter.Invoke(other);
  if (vibrate) VibrationManager::TICK();
  if (EnterPs) EnterPs->Play(true);
}

void InteractZone::OnExit(Container& other) { TriggerExit.Invoke(other); }

void InteractZone::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<InteractZone>("InteractZone")
      .Fields("col", &InteractZone::col, "MainPs", &InteractZone::MainPs, "EnterPs", &InteractZone::EnterPs, "vibrate",
              &InteractZone::vibrate, "TriggerEnter", &InteractZone::TriggerEnter, "TriggerStay",
              &InteractZone::TriggerStay, "TriggerExit", &InteractZone::TriggerExit)
      .Operation("Activate", &InteractZone::Activate)
      .Operation("ActivatePs", &InteractZone::ActivatePs);
}

}  // namespace game
