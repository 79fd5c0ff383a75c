#pragma once
// A soldier: a pooled figure with health and damage that fights through its behaviour, flashes when
// hit, healed or spawned, shows a health bar and floating numbers, and tells everyone who listens
// when it dies. Called on a template, Create spawns one.
//
// Health and damage are the template's base values plus bonuses: those given at creation and those
// of the forged gear of its kind (UpdateGear takes them afresh, so no piece ever counts twice).

#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/army/IFightTarget.h"
#include "game/framework/PooledBehaviour.h"

namespace game {

class DamageData;
class DamagePopup;
class HPBar;
class SoldierBehaviour;
class SoldierFlash;
class SoldierGearManager;

// Whose side a soldier fights on; its template says.
enum class SoldierTeam { Player = 0, Enemy = 1 };

class Soldier : public PooledBehaviour, public IFightTarget {
 public:
  // Content.
  int basemaxHealth = 100;  // [Limits: >= 1]
  int baseDamage = 10;      // [Limits: >= 0]
  SoldierTeam team = SoldierTeam::Player;
  engine::Ref<SoldierGearManager> gearManager;  // none: the kind wears no gear
  engine::Ref<HPBar> hpBar;
  engine::Ref<DamagePopup> dmgPopup;  // the floating number's template; none shows no numbers
  engine::Ref<DamageData> dmgData;

  engine::OwnedEvent<Soldier, IFightTarget&> DeathEvent;

  // State.
  int currentHealth = 0;
  int bonusHealth = 0;
  int bonusDamage = 0;
  float dmgNumHeight = 2.f;            // height of floating numbers above the soldier (the bar's)
  bool HpbarDefaultActivation = false;  // whether the template shows its bar outside fights

  int Damage() const { return baseDamage + bonusDamage; }
  int MaxHealth() const { return basemaxHealth + bonusHealth; }
  int BaseHP() const { return basemaxHealth; }
  int BaseDmg() const { return baseDamage; }
  SoldierBehaviour* behaviour() const { return behaviour_.get(); }
  SoldierFlash* flashEffect() const { return flashEffect_.get(); }
  // The template's name: the kind of soldier this is.
  const std::string& kind() const { return kind_; }

  // Called on a template: a copy from its pool at position (world units) with no rotation, its
  // model facing `face`, with creation bonuses to health and damage. Returns the copy, or nullptr.
  Soldier* Create(engine::Vec3 position, engine::Quat face, int HPBonus, int dmgBonus);
  // Back to the start of a life: the behaviour's reset, then the gear.
  void Initiate();
  // Readies a soldier placed in a scene rather than handed out by a pool (a guard), once: its kind
  // is its object's name, and its model faces the way the scene turned it.
  void StandReady();
  // Takes the forged gear's bonuses afresh, shows the bar as the template does, and heals fully.
  void UpdateGear();
  void Victory();
  void Heal(int healAmount);

  engine::Vec3 position() const override;
  void TakeDamage(int dmgAmount, DamageType type) override;
  engine::Connection AddDeathHandler(std::function<void(IFightTarget&)> handler) override;
  bool IsAlive() const override { return currentHealth > 0; }

  // Once per copy, when the pool makes it: finds its parts and readies the behaviour.
  void ObjectInitiated() override;

 private:
  void ShowNumber(int amount, DamageType type);

  engine::Ref<SoldierBehaviour> behaviour_;
  engine::Ref<SoldierFlash> flashEffect_;
  std::string kind_;
  int creationHealth_ = 0;
  int creationDamage_ = 0;
  bool initiated_ = false;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
