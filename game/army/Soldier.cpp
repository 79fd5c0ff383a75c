#include "game/army/Soldier.h"

#include <algorithm>

#include "engine/anim/AnimationController.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/core/Object.h"
#include "game/army/DamageData.h"
#include "game/army/DamagePopup.h"
#include "game/army/HPBar.h"
#include "game/army/SoldierBehaviour.h"
#include "game/army/SoldierFlash.h"
#include "game/army/SoldierGearManager.h"

namespace game {

namespace {

const engine::Vec4 kDeathColor{0.f, 0.f, 0.f, 1.f};
constexpr float kDeathAlpha = 0.3f;
constexpr float kHitFlashSpeed = 1.f;
constexpr float kHealFlashSpeed = 0.4f;

}  // namespace

void Soldier::ObjectInitiated() {
  if (initiated_) return;
  initiated_ = true;
  if (HPBar* bar = hpBar.get()) {
    HpbarDefaultActivation = bar->object().activeSelf();
    dmgNumHeight = bar->transform().localPosition().y;
  }
  flashEffect_ = object().GetComponent<SoldierFlash>();
  behaviour_ = object().GetComponent<SoldierBehaviour>();
  if (SoldierBehaviour* b = behaviour_.get()) b->Initiate();
}

Soldier* Soldier::Create(engine::Vec3 position, engine::Quat face, int HPBonus, int dmgBonus) {
  auto* copy = Get<Soldier>(nullptr, position, engine::kIdentity);
  if (!copy) return nullptr;
  copy->ObjectInitiated();
  copy->kind_ = object().name();
  if (SoldierBehaviour* b = copy->behaviour()) b->setFaceDir(face);
  copy->creationHealth_ = HPBonus;
  copy->creationDamage_ = dmgBonus;
  copy->Initiate();
  return copy;
}

void Soldier::Initiate() {
  if (SoldierBehaviour* b = behaviour()) b->ResetState();
  UpdateGear();
}

// The scene's rotation of the root says where the model faces; the root itself never turns.
void Soldier::StandReady() {
  if (initiated_) return;
  ObjectInitiated();
  kind_ = object().name();
  const engine::Quat face = transform().rotation();
  transform().SetRotation(engine::kIdentity);
  if (SoldierBehaviour* b = behaviour()) b->setFaceDir(face);
  Initiate();
}

void Soldier::UpdateGear() {
  bonusHealth = creationHealth_;
  bonusDamage = creationDamage_;
  if (SoldierGearManager* gear = gearManager.get()) {
    const GearBonus forged = gear->Initiate();
    bonusHealth += forged.health;
    bonusDamage += forged.damage;
  }
  if (HPBar* bar = hpBar.get()) {
    bar->Activate(HpbarDefaultActivation);
    bar->SetValue(1.f);
  }
  currentHealth = MaxHealth();
}

void Soldier::Victory() {
  if (SoldierBehaviour* b = behaviour())
    if (engine::AnimationController* anim = b->anim.get()) anim->Play(SoldierBehaviour::kVictoryState);
  if (HPBar* bar = hpBar.get()) bar->Activate(false);
}

engine::Vec3 Soldier::position() const { return transform().position(); }

// Death is told before the bar goes, once: the health is at or below zero from then on, and every
// later hit stops at the first step.
void Soldier::TakeDamage(int dmgAmount, DamageType type) {
  if (currentHealth <= 0) return;
  currentHealth -= dmgAmount;
  if (HPBar* bar = hpBar.get()) {
    bar->Activate(true);
    bar->SetValue(static_cast<float>(currentHealth) / static_cast<float>(MaxHealth()));
    bar->Flash();
  }
  if (currentHealth <= 0) {
    if (SoldierFlash* flash = flashEffect()) flash->SetColor(kDeathColor, kDeathAlpha);
    DeathEvent.Invoke(*this);
    if (HPBar* bar = hpBar.get()) bar->Activate(false);
  } else if (SoldierFlash* flash = flashEffect()) {
    flash->Flash(dmgData ? dmgData->GetFlashCol(type) : engine::Vec4(1.f), kHitFlashSpeed, false);
  }
  ShowNumber(dmgAmount, type);
}

// The number shows the whole amount asked for, even where less was missing.
void Soldier::Heal(int healAmount) {
  if (currentHealth <= 0) return;
  if (currentHealth < MaxHealth()) {
    currentHealth = std::min(currentHealth + healAmount, MaxHealth());
    ShowNumber(healAmount, DamageType::Heal);
    if (HPBar* bar = hpBar.get()) {
      bar->SetValue(static_cast<float>(currentHealth) / static_cast<float>(MaxHealth()));
      bar->Flash();
    }
  }
  if (SoldierFlash* flash = flashEffect())
    flash->Flash(dmgData ? dmgData->GetFlashCol(DamageType::Heal) : engine::Vec4(1.f), kHealFlashSpeed, true);
}

void Soldier::ShowNumber(int amount, DamageType type) {
  if (DamagePopup* popup = dmgPopup.get()) popup->Create(object(), engine::Vec3(0.f, dmgNumHeight, 0.f), amount, type);
}

engine::Connection Soldier::AddDeathHandler(std::function<void(IFightTarget&)> handler) {
  return DeathEvent.Add(std::move(handler));
}

void Soldier::RegisterClass(engine::ClassRegistry& registry) {
  engine::EnumRegistry::Global().Register<SoldierTeam>("SoldierTeam",
                                                       {{"Player", SoldierTeam::Player}, {"Enemy", SoldierTeam::Enemy}});
  registry.Register<Soldier>("Soldier")
      .Base<PooledBehaviour>()
      .Field("basemaxHealth", &Soldier::basemaxHealth, engine::AtLeast(1))
      .Field("baseDamage", &Soldier::baseDamage, engine::AtLeast(0))
      .Fields("team", &Soldier::team, "gearManager", &Soldier::gearManager, "hpBar", &Soldier::hpBar, "dmgPopup",
              &Soldier::dmgPopup, "dmgData", &Soldier::dmgData)
      .Operation("Victory", &Soldier::Victory)
      .Check([](const Soldier& s, engine::LoadContext& ctx) {
        if (!s.object().GetComponent<SoldierBehaviour>())
          ctx.Fail("a soldier needs a SoldierBehaviour on its own object");
      });
}

}  // namespace game
