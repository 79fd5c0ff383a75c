/*
 * Switches the war controls from two sources: changes of warMode and the class-wide soldier spawn
 * event. The spawn handler is connected when a war ends and disconnects itself at its first call,
 * so one spawn shows the controls and later ones are ignored.
 */
#include "game/war/MarchButton.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "game/army/SoldierRank.h"
#include "game/framework/ScriptableBool.h"
#include "game/war/WarManager.h"

namespace game {

void MarchButton::Start() { StartSequence(FirstFrame()); }

// One frame first, so that the ranks have spawned whatever they start with.
engine::Sequence MarchButton::FirstFrame() {
  co_await engine::NextFrame{};
  if (ranks.empty()) ranks = WarManager::SceneRanks(object().scene());
  const bool any = std::any_of(ranks.begin(), ranks.end(), [](const auto& r) { return r && r->SoldierCount() > 0; });
  ShowContent(any);
  // Without a soldier in any rank this takes the same path as the end of a war: the controls stay
  // hidden until the next spawn.
  if (!any) OnWarMode(false);
  if (ScriptableBool* mode = warMode.get())
    warModeChange_ = mode->ValueChangeEvent.Add([this](bool inWar) { OnWarMode(inWar); });
}

void MarchButton::OnWarMode(bool inWar) {
  if (inWar) {
    ShowContent(false);
    return;
  }
  newSoldier_ = SoldierRank::SoldierSpawnEvent.Add([this](auto&&...) { OnNewSoldier(); });
}

void MarchButton::OnNewSoldier() {
  newSoldier_.Disconnect();
  ShowContent(true);
}

void MarchButton::ShowContent(bool shown) {
  if (engine::Object* c = content.get()) c->SetActive(shown);
}

void MarchButton::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<MarchButton>("MarchButton")
      .Fields("warMode", &MarchButton::warMode, "content", &MarchButton::content, "ranks", &MarchButton::ranks);
}

}  // namespace game
