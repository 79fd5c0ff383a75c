#include "game/player/PlayerToolManager.h"

#include "engine/anim/AnimationController.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/TrailRenderer.h"
#include "game/framework/ScriptableBool.h"
#include "game/player/ToolKind.h"

namespace game {

bool PlayerToolManager::UnlockedTool(DestrcutionType type) {
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  return store != nullptr && store->GetBool(SaveKey(type));
}

std::string PlayerToolManager::SaveKey(DestrcutionType type) {
  return std::string(Key) + std::string(ToolKindName(type));
}

const ToolData* PlayerToolManager::GetData(DestrcutionType type) const {
  const auto it = tools.find(type);
  return it != tools.end() ? &it->second : nullptr;
}

// The flag is saved even for a kind the character has no tool for, so that a tool freed in the
// world stays freed whatever the character carries.
void PlayerToolManager::CollectTool(DestrcutionType type) {
  if (engine::PreferenceStore* store = engine::PreferenceStore::Current()) store->SetBool(SaveKey(type), true);
  for (const ToolData& data : rawdata) {
    if (data.Type != type) continue;
    if (HasTool(type)) return;
    tools.emplace(type, data);
    ToolCollectEvent.Invoke();
    return;
  }
}

void PlayerToolManager::ActivateTool(DestrcutionType type) {
  if (anim) anim->SetBool(kMineParameter, true);
  if (const ToolData* data = GetData(type))
    if (data->ToolObject) data->ToolObject->SetActive(true);
  if (defaultTool) defaultTool->SetActive(false);
}

void PlayerToolManager::DeactiveTools() {
  if (anim) anim->SetBool(kMineParameter, false);
  for (auto& [type, data] : tools) {
    if (data.Trail) data.Trail->emitting = false;
    if (data.ToolObject) data.ToolObject->SetActive(false);
  }
  if (defaultTool) defaultTool->SetActive(true);
}

void PlayerToolManager::OnPlayerHold(bool holding) {
  if (holding) DeactiveTools();
  if (defaultTool) defaultTool->SetActive(!holding);
}

// The axe is owned from the very first game, and its flag is written at once so that everything
// that asks the saved flags agrees with the manager.
void PlayerToolManager::Awake() {
  Instance = this;
  if (isHolding) holding_ = isHolding->ValueChangeEvent.Add([this](bool holding) { OnPlayerHold(holding); });
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  for (const ToolData& data : rawdata)
    if (store != nullptr && store->GetInt(SaveKey(data.Type)) == 1 && !HasTool(data.Type))
      tools.emplace(data.Type, data);
  if (store == nullptr || store->GetInt(SaveKey(DestrcutionType::Chop)) != 1) CollectTool(DestrcutionType::Chop);
}

void PlayerToolManager::Start() { DeactiveTools(); }

// Developer shortcuts: A gives the sickle, S the pickaxe.
void PlayerToolManager::Update() {
  if (engine::Input::GetKeyDown(engine::Key::A)) CollectTool(DestrcutionType::Harvest);
  if (engine::Input::GetKeyDown(engine::Key::S)) CollectTool(DestrcutionType::Mine);
}

void PlayerToolManager::OnDestroy() {
  holding_.Disconnect();
  if (Instance == this) Instance.Reset();
}

void PlayerToolManager::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PlayerToolManager>("PlayerToolManager")
      .Fields("rawdata", &PlayerToolManager::rawdata, "defaultTool", &PlayerToolManager::defaultTool, "isHolding",
              &PlayerToolManager::isHolding, "anim", &PlayerToolManager::anim)
      .Operation("DeactiveTools", &PlayerToolManager::DeactiveTools);
}

}  // namespace game
