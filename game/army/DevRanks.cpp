/*
 * Polls two keys and passes them on to the upgrade stations and ranks, keeping no state of its
 * own.
 */
#include "game/army/DevRanks.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/input/Input.h"
#include "game/army/RankUpgrade.h"
#include "game/army/SoldierRank.h"

namespace game {

void DevRanks::BuyNextLevel() {
  // The first station not at its top is served alone, so later stations wait until those before
  // them are full. Empty references are skipped.
  for (const auto& station : stations)
    if (station && !station->AtTop()) {
      station->BuyNow();
      return;
    }
}

void DevRanks::Update() {
  if (engine::Input::GetKeyDown(engine::Key::U)) BuyNextLevel();
  if (engine::Input::GetKeyDown(engine::Key::R))
    for (const auto& rank : ranks)
      if (rank) rank->Notif();
}

void DevRanks::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<DevRanks>("DevRanks")
      .Fields("ranks", &DevRanks::ranks, "stations", &DevRanks::stations)
      .Operation("BuyNextLevel", &DevRanks::BuyNextLevel);
}

}  // namespace game
