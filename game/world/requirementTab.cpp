/*
 * Runs a board of rows, one per soldier kind that has a required item, which opens and closes with
 * the player's position. Awake builds the rows and starts a repeating check; Start lays them out,
 * and a collected tool lays them out again. The check compares the player's place with isOpen and
 * plays a clip only on a change. Lock suspends the check.
 */
#include "game/world/requirementTab.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/army/SoldierData.h"
#include "game/framework/ScriptableTransform.h"
#include "game/items/ItemType.h"
#include "game/player/PlayerToolManager.h"
#include "game/world/requirmentSlot.h"

namespace game {

namespace {
constexpr const char* kCheck = "CheckPlayer";
}

void requirementTab::Awake() {
  if (content) anim_ = content->GetComponent<engine::Animation>();
  if (slot_pref && content)
    for (const auto& kind : levelSoldiers)
      if (kind && kind->RequiredItem)
        slots.emplace_back(kind->RequiredItem.get(), &requirmentSlot::Create(*slot_pref, *content, *kind));
  // Starting as open makes the first check close the board when the player is outside; with the
  // player already inside, no clip plays.
  isOpen = true;
  StartChecks();
}

void requirementTab::Start() {
  UpdateSlots();
  if (PlayerToolManager* tools = PlayerToolManager::Instance.get())
    tools_ = tools->ToolCollectEvent.Add([this] { UpdateSlots(); });
}

void requirementTab::StartChecks() {
  // Cancelling first keeps a single check running even if the board is unlocked twice.
  CancelInvoke(kCheck);
  InvokeRepeating(kCheck, 0.f, kCheckRate, [this] { CheckPlayer(); });
}

// Shown rows stack from the template's place down the board, so the board has no gaps.
void requirementTab::UpdateSlots() {
  const PlayerToolManager* tools = PlayerToolManager::Instance.get();
  const engine::Vec3 first = slot_pref ? slot_pref->transform().localPosition() : engine::Vec3(0.f);
  int shown = 0;
  for (const auto& [type, slot] : slots) {
    if (!slot || !type) continue;
    const bool has = tools && tools->HasTool(type->requiredTool);
    slot->object().SetActive(has);
    // Only visible rows raise the counter: with the default step and the second of three rows
    // hidden, the third sits 0.5 below the first.
    if (has) slot->transform().SetLocalPosition(first + static_cast<float>(shown++) * rowStep);
  }
}

bool requirementTab::PlayerInside() const {
  if (!playerTransform) return false;
  const engine::Vec3 player = playerTransform->position();
  const engine::Vec3 centre = transform().position() + entranceOffset;
  // entranceSize.y is measured along world z. A size of 1 by 1 covers 2 by 2 units, edges
  // included, and height is ignored.
  return std::abs(player.x - centre.x) <= entranceSize.x && std::abs(player.z - centre.z) <= entranceSize.y;
}

void requirementTab::CheckPlayer() {
  const bool inside = PlayerInside();
  if (inside == isOpen) return;
  isOpen = inside;
  if (!anim_) return;
  if (inside) {
    anim_->Play(kOpenClip);
    anim_->Queue(kIdleClip);
  } else {
    anim_->Play(kCloseClip);
  }
}

void requirementTab::Lock(bool Lock) {
  if (!Lock) {
    StartChecks();
    return;
  }
  CancelInvoke(kCheck);
  if (anim_) anim_->Play(kCloseClip);
  // Marked closed so that the first check after unlocking opens the board again if the player is
  // still inside.
  isOpen = false;
}

requirmentSlot* requirementTab::SlotOf(const ItemType& type) const {
  for (const auto& [t, slot] : slots)
    if (t.get() == &type) return slot.get();
  return nullptr;
}

void requirementTab::UpdateRequirements(const ItemType& type, int Count) {
  if (requirmentSlot* slot = SlotOf(type)) slot->SetNum(Count);
}

void requirementTab::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<requirementTab>("requirementTab")
      .Fields("content", &requirementTab::content, "entranceSize", &requirementTab::entranceSize, "entranceOffset",
              &requirementTab::entranceOffset, "playerTransform", &requirementTab::playerTransform, "levelSoldiers",
              &requirementTab::levelSoldiers, "slot_pref", &requirementTab::slot_pref, "rowStep",
              &requirementTab::rowStep);
}

}  // namespace game
