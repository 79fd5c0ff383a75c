/*
 * Runs the character through damage, healing, death and respawn, with currentHP deciding which
 * applies: above zero it can be hit and heal, at zero both stop until the delayed Respawn refills
 * it. TakeDamage stamps the time of the hit, and Update measures the healing delay from that
 * stamp. Death and respawn also unplug and replug the joystick through the PlayerController on the
 * same object.
 */
#include "game/player/PlayerHealth.h"

#include <algorithm>

#include "engine/anim/AnimationController.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "game/army/DamagePopup.h"
#include "game/army/HPBar.h"
#include "game/feedback/VibrationManager.h"
#include "game/player/PlayerController.h"

namespace game {

void PlayerHealth::Start() {
  Instance = this;
  playerStartPos = transform().position();
  host = object().GetComponent<PlayerController>();
  ResetHealth();
}

// Cleared only while it still points here, so a newer character's registration survives the old
// one's removal.
void PlayerHealth::OnDestroy() {
  if (Instance.get() == this) Instance.Reset();
}

engine::Vec3 PlayerHealth::position() const { return transform().position(); }

// The pending bar hide goes with every other delayed call: a hit keeps the bar up. Nothing else is
// scheduled while the character lives, and a dead one takes no hits, so its wake-up stays.
void PlayerHealth::TakeDamage(int damage, DamageType) {
  if (currentHP <= 0.f) return;
  VibrationManager::CLICK();
  // Clamped at zero, so a hit of 50 on 30 health leaves 0 and the bar never gets a negative share.
  currentHP = std::max(currentHP - static_cast<float>(damage), 0.f);
  lastHit = runtime().time().time();
  if (HPBar* b = bar.get()) {
    b->Activate(true);
    if (DamagePopup* popup = dmg_popup.get())
      popup->Create(object(), engine::Vec3(0.f, b->transform().localPosition().y, 0.f), damage, DamageType::PlayerHit);
    b->Flash();
  } else if (DamagePopup* popup = dmg_popup.get()) {
    popup->Create(object(), engine::Vec3(0.f), damage, DamageType::PlayerHit);
  }
  ShowValue();
  // Must come before Die, which schedules the respawn; cancelling afterwards would leave the
  // character dead.
  CancelInvoke();
  if (currentHP <= 0.f) Die();
}

engine::Connection PlayerHealth::AddDeathHandler(std::function<void(IFightTarget&)> handler) {
  return DeathEvent.Add(std::move(handler));
}

// The respawn is scheduled before the death handlers run, so it is already pending when they are
// called.
void PlayerHealth::Die() {
  if (PlayerController* c = host.get()) c->Plug(false);
  if (engine::AnimationController* a = anim.get()) a->Play(kDeathState);
  Invoke("Respawn", kRespawnDelay, [this] { Respawn(); });
  DeathEvent.Invoke(*this);
}

// Health is restored last, so until then the character still counts as dead. Stopping the body
// keeps the speed it had from carrying it off the start position.
void PlayerHealth::Respawn() {
  transform().SetPosition(playerStartPos);
  if (engine::Rigidbody* body = object().GetComponent<engine::Rigidbody>()) body->Stop();
  if (engine::AnimationController* a = anim.get()) a->SetTrigger(kRespawnTrigger);
  if (PlayerController* c = host.get()) c->Plug(true);
  ResetHealth();
}

void PlayerHealth::ResetHealth() {
  currentHP = MaxHP;
  if (HPBar* b = bar.get()) b->Activate(false);
}

// The division relies on MaxHP being above zero, the limit declared in RegisterClass.
void PlayerHealth::ShowValue() {
  if (HPBar* b = bar.get()) b->SetValue(currentHP / MaxHP);
}

// Healing waits for regenDelay seconds without a hit; the frame that fills the bar hides it a
// moment later.
void PlayerHealth::Update() {
  // Returning at full health also means the bar hide below is scheduled once per refill, not on
  // every frame.
  if (!IsAlive() || currentHP >= MaxHP) return;
  // With the defaults, a hit at 10 s that leaves 80 health starts healing just after 13 s, fills
  // up at about 17 s and hides the bar 1.5 s later.
  if (runtime().time().time() - lastHit <= regenDelay) return;
  currentHP = std::min(currentHP + hpregen * runtime().time().deltaTime(), MaxHP);
  ShowValue();
  if (currentHP >= MaxHP)
    Invoke("HideBar", kBarHideDelay, [this] {
      if (HPBar* b = bar.get()) b->Activate(false);
    });
}

void PlayerHealth::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PlayerHealth>("PlayerHealth")
      .Field("MaxHP", &PlayerHealth::MaxHP, engine::Positive())
      .Field("hpregen", &PlayerHealth::hpregen, engine::AtLeast(0))
      .Field("regenDelay", &PlayerHealth::regenDelay, engine::AtLeast(0))
      .Fields("bar", &PlayerHealth::bar, "dmg_popup", &PlayerHealth::dmg_popup, "anim", &PlayerHealth::anim);
}

}  // namespace game
