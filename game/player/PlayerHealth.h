#pragma once
// The character's health: it takes the guards' hits (a haptic click, a floating number, its bar),
// heals slowly once it has been left alone for a while, and when it falls lies still for a moment
// and wakes up, healed, where it stood on its first frame. Times in seconds of game time.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/army/IFightTarget.h"

namespace engine {
class AnimationController;
}  // namespace engine

namespace game {

class DamagePopup;
class HPBar;
class PlayerController;

class PlayerHealth : public engine::Component, public IFightTarget {
 public:
  static constexpr float kRespawnDelay = 2.5f;  // seconds lying dead
  static constexpr float kBarHideDelay = 1.5f;  // seconds the full bar stays after healing
  static constexpr const char* kDeathState = "Death";
  static constexpr const char* kRespawnTrigger = "Respawn";

  // The character's health, once it has had its first frame; empty before and after.
  static inline engine::Ref<PlayerHealth> Instance;

  // Content.
  float MaxHP = 100.f;     // [Limits: > 0]
  float hpregen = 5.f;     // health points per second [Limits: >= 0]
  float regenDelay = 3.f;  // seconds after the last hit before healing starts [Limits: >= 0]
  engine::Ref<HPBar> bar;
  engine::Ref<DamagePopup> dmg_popup;  // the floating number's template; none shows no numbers
  engine::Ref<engine::AnimationController> anim;

  // State.
  float currentHP = 0.f;
  engine::Vec3 playerStartPos{0.f};  // world, where the character stood on its first frame
  engine::Ref<PlayerController> host;
  double lastHit = 0.0;  // game time of the last hit

  engine::OwnedEvent<PlayerHealth, IFightTarget&> DeathEvent;

  engine::Vec3 position() const override;
  // Ignored while dead; otherwise clicks, shows the number and the bar, and may kill.
  void TakeDamage(int damage, DamageType attType) override;
  engine::Connection AddDeathHandler(std::function<void(IFightTarget&)> handler) override;
  bool IsAlive() const override { return currentHP > 0.f; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Die();
  void Respawn();
  void ResetHealth();
  void ShowValue();

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
