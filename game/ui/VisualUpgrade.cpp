/*
 * Switches the listed objects by comparing their index with the level, at start and on each
 * change.
 */
#include "game/ui/VisualUpgrade.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void VisualUpgrade::Start() {
  if (!level) return;
  Apply(level->Value());
  listening_ = level->ValueChangeEvent.Add([this](int L) { Apply(L); });
}

void VisualUpgrade::OnDestroy() { listening_.Disconnect(); }

// Level 1 shows objects 0 and 1 and hides the rest. The signed cast makes a negative level hide
// them all.
void VisualUpgrade::Apply(int L) {
  for (std::size_t i = 0; i < upgradeObjects.size(); ++i)
    if (engine::Object* o = upgradeObjects[i].get()) o->SetActive(static_cast<long long>(i) <= L);
}

void VisualUpgrade::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<VisualUpgrade>("VisualUpgrade")
      .Fields("level", &VisualUpgrade::level, "upgradeObjects", &VisualUpgrade::upgradeObjects);
}

}  // namespace game
