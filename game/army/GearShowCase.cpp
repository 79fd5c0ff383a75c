/*
 * Presents a newly forged piece on a display soldier of the matching kind. SetGear prepares the
 * panel by choosing the soldier, writing the current numbers and clearing the bonus texts; OnShow
 * then lights the stage and plays the opening clip. Animate, ShowUpgrade and Close are registered
 * as operations for the cheer, the reveal of the new parts and the closing clip, and OnHide cleans
 * up. SetGear must come before ShowUpgrade, since gear and gear_data carry the piece from one to
 * the other.
 */
#include "game/army/GearShowCase.h"

#include <set>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationController.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/army/Soldier.h"
#include "game/army/SoldierBehaviour.h"
#include "game/army/SoldierData.h"
#include "game/army/SoldierGear.h"
#include "game/army/SoldierGearData.h"
#include "game/army/SoldierGearManager.h"

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.get()) t->text = std::move(value);
}

engine::AnimationController* ControllerOf(Soldier& soldier) {
  // The search passes true so that inactive children are included as well.
  return soldier.object().GetComponentInChildren<engine::AnimationController>(true);
}

}  // namespace

void GearShowCase::Awake() {
  GameUIPanelSingletone<GearShowCase>::Awake();
  // A clip player that is already set is kept; otherwise the one on the panel's own object is
  // used.
  if (!anim) anim = object().GetComponent<engine::Animation>();
  // The map is rebuilt from datas for lookup by kind. If a kind is listed twice the first entry
  // wins, and entries without a kind are left out.
  soldiers.clear();
  for (const SoldierGSCData& entry : datas)
    if (entry.data && !soldiers.count(entry.data.get())) soldiers[entry.data.get()] = entry.soldier;
}

Soldier* GearShowCase::currentSoldier() const {
  const SoldierGear* g = gear.get();
  if (!g) return nullptr;
  // The result is null when no piece is set, when its kind has no entry, or when that entry's
  // soldier is gone, so callers test it.
  const auto it = soldiers.find(g->targetSoldier.get());
  return it == soldiers.end() ? nullptr : it->second.get();
}

void GearShowCase::SetGear(SoldierGear& g) {
  gear = &g;
  // Clearing this first keeps ShowUpgrade from revealing the previous piece's parts when the new
  // one has no display soldier or gear manager.
  gear_data = nullptr;
  Soldier* shown = currentSoldier();
  if (shown) {
    GearBonus bonus;
    if (SoldierGearManager* manager = shown->gearManager.get()) {
      gear_data = manager->GetGearData(g);
      // The bonus is what the soldier's gear gives at this moment. A base of 100 with a bonus of
      // 20 shows 120, and stays so until the panel is given a piece again.
      bonus = manager->Initiate();
    }
    SetText(HP_txt, std::to_string(shown->BaseHP() + bonus.health));
    SetText(Dmg_txt, std::to_string(shown->BaseDmg() + bonus.damage));
  }
  SetText(HPBonus_txt, "");
  SetText(DmgBonus_txt, "");
  // Only display soldiers whose kind matches the piece stay active, so one shown for an earlier
  // piece disappears.
  for (const SoldierGSCData& entry : datas)
    if (Soldier* s = entry.soldier.get()) s->object().SetActive(entry.data.get() == g.targetSoldier.get());
}

void GearShowCase::OnShow() {
  if (engine::Object* s = stage.get()) s->SetActive(true);
  if (engine::Animation* a = anim.get()) a->Play(kOpenClip);
}

void GearShowCase::Animate() {
  // With no matching soldier or no controller on it the cheer is skipped and the panel carries on.
  if (Soldier* shown = currentSoldier())
    if (engine::AnimationController* controller = ControllerOf(*shown))
      controller->Play(SoldierBehaviour::kVictoryState);
}

void GearShowCase::ShowUpgrade() {
  const SoldierGear* g = gear.get();
  if (!g) return;
  // A bonus of 5 shows as (+5). A zero bonus writes nothing, leaving the text that SetGear
  // cleared.
  if (g->HealthBonus != 0) SetText(HPBonus_txt, "(+" + std::to_string(g->HealthBonus) + ")");
  if (g->DamageBonus != 0) SetText(DmgBonus_txt, "(+" + std::to_string(g->DamageBonus) + ")");
  if (!gear_data) return;
  // Parts and particle effects are paired by index, and the effects may be fewer: with 3 parts and
  // 2 effects the third part appears without one.
  for (std::size_t i = 0; i < gear_data->Gear_obj.size(); ++i) {
    if (engine::Object* part = gear_data->Gear_obj[i].get()) part->SetActive(true);
    if (i < gear_data->unlockPS.size())
      if (engine::ParticleSystem* ps = gear_data->unlockPS[i].get()) ps->Play(true);
  }
}

void GearShowCase::Close() {
  // This only starts the closing clip; the stage stays active until OnHide.
  if (engine::Animation* a = anim.get()) a->Play(kCloseClip);
}

void GearShowCase::OnHide() {
  // The loop covers the same pairs that ShowUpgrade may have started, so no effect is still
  // playing when the stage goes dark.
  if (gear_data)
    for (std::size_t i = 0; i < gear_data->Gear_obj.size() && i < gear_data->unlockPS.size(); ++i)
      if (engine::ParticleSystem* ps = gear_data->unlockPS[i].get()) ps->Stop(true);
  if (engine::Object* s = stage.get()) s->SetActive(false);
}

void GearShowCase::RegisterClass(engine::ClassRegistry& registry) {
  GameUIPanelSingletone<GearShowCase>::RegisterClass(registry, "GameUIPanelSingletone<GearShowCase>");
  registry.Register<GearShowCase>("GearShowCase")
      .Base<GameUIPanelSingletone<GearShowCase>>()
      .Fields("datas", &GearShowCase::datas, "HP_txt", &GearShowCase::HP_txt, "HPBonus_txt",
              &GearShowCase::HPBonus_txt, "Dmg_txt", &GearShowCase::Dmg_txt, "DmgBonus_txt",
              &GearShowCase::DmgBonus_txt, "stage", &GearShowCase::stage)
      .Operation("Animate", &GearShowCase::Animate)
      .Operation("ShowUpgrade", &GearShowCase::ShowUpgrade)
      .Operation("Close", &GearShowCase::Close)
      // Every kind that some gear piece is for has exactly one display soldier.
      .Check([](const GearShowCase& showcase, engine::LoadContext& ctx) {
        // Every incomplete entry is reported under its own index, so one load lists them all.
        for (std::size_t i = 0; i < showcase.datas.size(); ++i) {
          if (showcase.datas[i].data && showcase.datas[i].soldier) continue;
          engine::LoadContext::Step step(ctx, "datas");
          ctx.Fail(std::to_string(i), "each entry names a soldier kind and its display soldier");
        }
        const engine::AssetRegistry* assets = ctx.assets();
        // Without an asset registry the gear pieces cannot be listed, so only the entry check
        // above applies.
        if (!assets) return;
        std::set<const SoldierData*> kinds;
        // The set keeps each kind once, however many pieces are made for it, so a kind is reported
        // at most once below.
        for (const SoldierGear* g : assets->LoadAll<SoldierGear>(SoldierGear::kPath))
          if (g->targetSoldier) kinds.insert(g->targetSoldier.get());
        for (const SoldierData* kind : kinds) {
          int entries = 0;
          for (const SoldierGSCData& entry : showcase.datas) entries += entry.data.get() == kind ? 1 : 0;
          // Both 0 and 2 or more entries fail: with none the piece has nobody to wear it, and with
          // several the map in Awake would use just the first.
          if (entries != 1)
            ctx.Fail("datas", "the soldier kind " + kind->Name + " wears gear and needs exactly one display soldier (" +
                                  std::to_string(entries) + " given)");
        }
      });
}

}  // namespace game
