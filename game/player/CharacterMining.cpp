#include "game/player/CharacterMining.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/TrailRenderer.h"
#include "game/framework/ParticlePool.h"
#include "game/framework/ScriptableBool.h"
#include "game/player/InputProvider.h"
#include "game/player/PlayerToolManager.h"
#include "game/player/ToolNotif.h"
#include "game/world/IDestructable.h"

namespace game {

namespace {

// The hit interface of a collider's object (or of the object it belongs to), with its component.
CharacterMining::Target TargetOf(const engine::Collider& collider) {
  for (const engine::Object* o = &collider.object(); o != nullptr; o = o->parent())
    for (engine::Component* c : o->GetComponents<engine::Component>())
      if (auto* d = dynamic_cast<IDestructable*>(c)) return {d, engine::Ref<engine::Component>(c)};
  return {};
}

}  // namespace

void CharacterMining::Awake() {
  if (warMode) war_ = warMode->ValueChangeEvent.Add([this](bool) { CheckCanMine(); });
  if (playerHolding) holding_ = playerHolding->ValueChangeEvent.Add([this](bool) { CheckCanMine(); });
  CheckCanMine();
}

// The joystick's manager outlives scenes, so the touch handler goes with the component.
void CharacterMining::OnDestroy() {
  war_.Disconnect();
  holding_.Disconnect();
  touch_.Disconnect();
  IsActive = false;
}

void CharacterMining::CheckCanMine() {
  const bool allowed = !(warMode && warMode->Value()) && !(playerHolding && playerHolding->Value());
  if (allowed == IsActive) return;
  IsActive = allowed;
  if (allowed) {
    if (input) touch_ = input->OnTouch([this](bool down) { OnTouch(down); });
  } else {
    touch_.Disconnect();
  }
}

PlayerToolManager* CharacterMining::Tools() const {
  if (PlayerToolManager* set = tools.get()) return set;
  return PlayerToolManager::Instance.get();
}

void CharacterMining::OnTouch(bool down) {
  if (!down) {
    Release();
    return;
  }
  destructables.clear();
  if (PlayerToolManager* manager = Tools()) manager->DeactiveTools();
}

bool CharacterMining::Holds(const IDestructable& d) const {
  return std::any_of(destructables.begin(), destructables.end(),
                     [&](const Target& t) { return t.destructable == &d && t.owner; });
}

// Only the target decides which tool comes out, but the swing then works on everything around that
// an owned tool can hit. Without the tool for the target nothing is kept, so that a swing event
// still under way from before cannot hit what is around.
void CharacterMining::Release() {
  PlayerToolManager* manager = Tools();
  if (!manager) return;
  const engine::Vec3 position = transform().position();
  const engine::Vec3 forward = transform().forward();
  const std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(position, kReach, destructableMask);

  Target target;
  for (engine::Collider* collider : found) {
    engine::Vec3 toward = collider->transform().position() - position;
    toward.y = 0.f;
    const float length = glm::length(toward);
    if (length <= 0.f || glm::dot(toward / length, forward) <= kFrontDot) continue;
    target = TargetOf(*collider);
    if (target.destructable) break;
  }
  if (!target.destructable) return;

  for (engine::Collider* collider : found) {
    Target t = TargetOf(*collider);
    if (t.destructable && manager->HasTool(t.destructable->type()) && !Holds(*t.destructable))
      destructables.push_back(std::move(t));
  }

  const DestrcutionType kind = target.destructable->type();
  if (const ToolData* data = manager->GetData(kind)) {
    manager->ActivateTool(kind);
    currentTool = *data;
    return;
  }
  destructables.clear();
  missing_ = target;
  missingKind_ = kind;
  if (toolNotif) toolNotif->Open(kind, kNotifSeconds);
}

// The missing-tool sign stays up while the character stands at what needs the tool, and closes a
// little after it walks away: long enough to read, never longer than it matters.
void CharacterMining::Update() {
  const engine::Component* owner = missing_.owner.get();
  if (!owner) return;
  engine::Vec3 apart = owner->transform().position() - transform().position();
  apart.y = 0.f;
  if (glm::length(apart) > kReach + kStayMargin) {
    missing_ = {};
    return;
  }
  if (toolNotif) toolNotif->Open(missingKind_, kNotifSeconds);
}

// A target that is used up leaves the list at once; one that no longer exists leaves it unhit.
void CharacterMining::ToolHit() {
  if (destructables.empty()) return;
  if (ParticlePool* effect = currentTool.Hit_ps.get()) {
    engine::Vec3 at = transform().position();
    if (currentTool.Trail) at = currentTool.Trail->transform().position();
    effect->Play({at.x, kHitEffectHeight, at.z});
  }
  // A hit may raise events whose handlers change the list (a touch, a tutorial step), so each
  // target is taken by value and the list is checked again after its hit.
  const int damage = currentTool.ToolDmg.Value();
  for (std::size_t i = 0; i < destructables.size();) {
    const Target t = destructables[i];
    const bool usedUp = !t.owner || t.destructable->Hit(damage);
    if (i >= destructables.size()) break;
    if (usedUp)
      destructables.erase(destructables.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  if (destructables.empty())
    if (PlayerToolManager* manager = Tools()) manager->DeactiveTools();
}

void CharacterMining::SetTrail(int active) {
  if (engine::TrailRenderer* trail = currentTool.Trail.get()) trail->emitting = active == 1;
}

void CharacterMining::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<CharacterMining>("CharacterMining")
      .Fields("input", &CharacterMining::input, "warMode", &CharacterMining::warMode, "playerHolding",
              &CharacterMining::playerHolding, "tools", &CharacterMining::tools, "destructableMask",
              &CharacterMining::destructableMask, "toolNotif", &CharacterMining::toolNotif)
      .Operation("ToolHit", &CharacterMining::ToolHit)
      .Operation("SetTrail", &CharacterMining::SetTrail);
}

}  // namespace game
