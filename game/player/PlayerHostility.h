#pragma once
// Makes a guard soldier go for the character: outside a war it looks every 0.4 s whether the
// character stands within its reach and attacks it, or lets it go once it has left. A war stops the
// looking (the war's own fights take over). rangeMultiplier scales the soldier's squared attack
// range, so 4 doubles the distance at which the guard engages.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class ScriptableBool;
class ScriptableTransform;
class SoldierBehaviour;

class PlayerHostility : public engine::Component {
 public:
  static constexpr float rangeCheckRate = 0.4f;  // seconds between looks

  // Content.
  engine::Ref<ScriptableBool> warMode;
  engine::Ref<ScriptableTransform> playerTrn;
  float rangeMultiplier = 1.f;  // [Limits: > 0]

  // State.
  engine::Ref<SoldierBehaviour> host;
  bool isAttacking = false;
  float range = 0.f;  // squared distance (world units squared)

  // Whether the guard is out for the character now (its war flag is off).
  bool checking() const { return IsInvoking(kCheck); }

  // One look: attacks when the character is strictly within range.
  void Check();
  // Engages the character (true) or lets it go (false); nothing when already so.
  void Attack(bool attack);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static constexpr const char* kCheck = "Check";
  void OnWarMode(bool active);

  engine::ScopedConnection war_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
