/*
 * Looks the player level up by its asset path on each call, returning null when either the asset
 * registry or the asset is absent.
 */
#include "game/war/LevelDump.h"

#include "engine/assets/AssetRegistry.h"
#include "game/framework/ScriptableInt.h"

namespace game {

namespace {

constexpr const char* kPlayerLevelPath = "framework/PlayerLevel";

}  // namespace

nlohmann::json DumpPlayerLevel() {
  if (const engine::AssetRegistry* assets = engine::AssetRegistry::Current())
    if (const auto* level = assets->Find<ScriptableInt>(kPlayerLevelPath)) return level->Value();
  return nullptr;
}

}  // namespace game
