/*
 * Tracks which splashes run on a component and stops them through its splasher when the component
 * is disabled or destroyed.
 */
#include "game/feedback/SplashObject.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"

namespace game {

void SplashObject::RemoveSplash(int index) {
  auto it = std::find(splsahIndexes.begin(), splsahIndexes.end(), index);
  // Erases the first match only: removing 3 from {3, 5, 3} leaves {5, 3}. An unknown index changes
  // nothing.
  if (it != splsahIndexes.end()) splsahIndexes.erase(it);
}

void SplashObject::StopSplash(int index) {
  if (Splasher* s = splasher.get()) s->StopSplash(index, *this);
}

// Stopping removes indices from the list, so the walk goes over a copy of it.
void SplashObject::StopAllSplashes() {
  Splasher* s = splasher.get();
  if (!s) return;
  const std::vector<int> running = splsahIndexes;
  for (int index : running) s->StopSplash(index, *this);
}

// Indices can remain if no splasher was there to stop them; each enable drops them without a stop
// call.
void SplashObject::OnEnable() { splsahIndexes.clear(); }
void SplashObject::OnDisable() { StopAllSplashes(); }
void SplashObject::OnDestroy() { StopAllSplashes(); }

void SplashObject::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SplashObject>("SplashObject")
      .Field("splasher", &SplashObject::splasher)
      .Operation("StopAllSplashes", [](SplashObject& o) { o.StopAllSplashes(); });
}

}  // namespace game
