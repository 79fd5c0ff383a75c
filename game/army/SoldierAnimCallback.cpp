/*
 * Passes the events of a soldier's clips on to its behaviour, its animation controller and the
 * gear showcase. Awake finds the controller and the host that the other methods use, and each of
 * them skips a part that is missing. End and SetTrigger make the attack loop: the first clears the
 * trigger and starts the wait, the second sets it when the wait is over.
 */
#include "game/army/SoldierAnimCallback.h"

#include "engine/anim/AnimationController.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/army/GearShowCase.h"
#include "game/army/SoldierBehaviour.h"

namespace game {

// Each copy draws its offset once, as it is made, so that soldiers spawned together do not sway in
// step from their very first frame.
void SoldierAnimCallback::Awake() {
  anim = object().GetComponent<engine::AnimationController>();
  if (!host) host = object().GetComponentInParent<SoldierBehaviour>();
  if (engine::AnimationController* a = anim.get()) a->SetFloat(kOffsetParameter, runtime().random().Range(0.f, kMaxOffset));
}

void SoldierAnimCallback::Hit() {
  if (SoldierBehaviour* h = host.get()) h->Hit();
}

void SoldierAnimCallback::End() {
  // A trigger still set from before would start the next attack without the wait.
  if (engine::AnimationController* a = anim.get()) a->ResetTrigger(kAttackTrigger);
  // A second End restarts the wait, so no more than one trigger is pending.
  CancelInvoke("SetTrigger");
  const float rate = host ? host->AttackRate : 0.f;
  Invoke("SetTrigger", rate, [this] { SetTrigger(); });
}

void SoldierAnimCallback::SetTrigger() {
  if (engine::AnimationController* a = anim.get()) a->SetTrigger(kAttackTrigger);
}

void SoldierAnimCallback::Upgrade() {
  if (GearShowCase* showcase = gearSC.get()) showcase->ShowUpgrade();
}

void SoldierAnimCallback::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SoldierAnimCallback>("SoldierAnimCallback")
      .Fields("host", &SoldierAnimCallback::host, "gearSC", &SoldierAnimCallback::gearSC)
      .Operation("Hit", &SoldierAnimCallback::Hit)
      .Operation("End", &SoldierAnimCallback::End)
      .Operation("SetTrigger", &SoldierAnimCallback::SetTrigger)
      .Operation("Upgrade", &SoldierAnimCallback::Upgrade);
}

}  // namespace game
