#include "game/army/PickupItem_Scroll.h"

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/army/GearLibrary.h"
#include "game/army/SoldierData.h"
#include "game/army/SoldierGear.h"
#include "game/framework/ParticlePool.h"

namespace game {

namespace {

// Seconds of the clip that Play() without a name plays.
float DefaultClipLength(const engine::Animation& anim) {
  for (const auto& c : anim.clips)
    if (anim.clip.empty() || c.name == anim.clip) return c.Length();
  return 0.f;
}

}  // namespace

void PickupItem_Scroll::SetGear(SoldierGear* gear) {
  targetGear = gear;
  if (!gear) return;
  const int grade = static_cast<int>(gear->type);
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (engine::SpriteRenderer* star = stars[i].get())
      star->sprite = grade < static_cast<int>(i) ? deactiveStar : activeStar;
  if (engine::SpriteRenderer* icon = charIcon.get())
    if (const SoldierData* kind = gear->targetSoldier.get(); kind && !kind->Icon.empty()) icon->sprite = kind->Icon;
}

// A scroll without a piece vanishes at once: there is nothing to pop up.
void PickupItem_Scroll::Collect(Container&) {
  SoldierGear* gear = targetGear.get();
  if (!gear) {
    Deactive();
    return;
  }
  if (GearLibrary* lib = library.get()) lib->CollectGear(*gear);
  float popupLength = 0.f;
  if (engine::Animation* pop = popupAnim.get()) {
    pop->Play();
    popupLength = DefaultClipLength(*pop);
  }
  if (engine::Object* shown = graphic.get()) shown->SetActive(false);
  ActivateCollider(false);
  if (engine::ParticleSystem* p = popupPs.get()) p->Play(true);
  if (ParticlePool* puff = collectPs.get()) puff->Play(transform().position());
  Invoke(kDeactive, popupLength, [this] { Deactive(); });
}

void PickupItem_Scroll::Deactive() {
  targetGear = nullptr;
  PickupItem::Deactive();
  if (engine::Object* shown = graphic.get()) shown->SetActive(true);
}

void PickupItem_Scroll::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PickupItem_Scroll>("PickupItem_Scroll")
      .Base<PickupItem>()
      .Fields("library", &PickupItem_Scroll::library, "collectPs", &PickupItem_Scroll::collectPs, "popupPs",
              &PickupItem_Scroll::popupPs, "charIcon", &PickupItem_Scroll::charIcon, "stars", &PickupItem_Scroll::stars,
              "deactiveStar", &PickupItem_Scroll::deactiveStar, "activeStar", &PickupItem_Scroll::activeStar,
              "popupAnim", &PickupItem_Scroll::popupAnim);
}

}  // namespace game
