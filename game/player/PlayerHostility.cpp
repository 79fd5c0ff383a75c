#include "game/player/PlayerHostility.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "game/army/Soldier.h"
#include "game/army/SoldierBehaviour.h"
#include "game/framework/ScriptableBool.h"
#include "game/framework/ScriptableTransform.h"
#include "game/player/PlayerHealth.h"

namespace game {

// A guard stands in the scene rather than coming from a pool: it readies its soldier first, so that
// the attack range is known.
void PlayerHostility::Start() {
  if (Soldier* soldier = object().GetComponent<Soldier>()) soldier->StandReady();
  host = object().GetComponent<SoldierBehaviour>();
  if (ScriptableBool* war = warMode.get()) war_ = war->ValueChangeEvent.Add([this](bool active) { OnWarMode(active); });
  if (SoldierBehaviour* h = host.get()) range = h->rangeSqr * rangeMultiplier;
  OnWarMode(false);
}

void PlayerHostility::OnDestroy() { war_.Disconnect(); }

// Starting a war leaves an engaged guard as it is: only the looking stops.
void PlayerHostility::OnWarMode(bool active) {
  if (active) {
    CancelInvoke(kCheck);
    return;
  }
  if (!IsInvoking(kCheck)) InvokeRepeating(kCheck, rangeCheckRate, rangeCheckRate, [this] { Check(); });
}

void PlayerHostility::Check() {
  if (!playerTrn) return;
  const engine::Vec3 d = playerTrn->position() - transform().position();
  Attack(glm::dot(d, d) < range);
}

void PlayerHostility::Attack(bool attack) {
  if (attack == isAttacking) return;
  isAttacking = attack;
  SoldierBehaviour* h = host.get();
  if (!h) return;
  if (attack)
    h->Attack(PlayerHealth::Instance.get(), nullptr);
  else
    h->Disengage();
}

void PlayerHostility::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PlayerHostility>("PlayerHostility")
      .Fields("warMode", &PlayerHostility::warMode, "playerTrn", &PlayerHostility::playerTrn)
      .Field("rangeMultiplier", &PlayerHostility::rangeMultiplier, engine::Positive());
}

}  // namespace game
