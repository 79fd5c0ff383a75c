/*
 * Hides the content object at start and flips it on each click, reading the object's own active
 * flag instead of keeping a copy.
 */
#include "game/ui/SettingBtn.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void SettingBtn::Start() {
  if (content) content->SetActive(false);
}

void SettingBtn::OnClick() {
  if (content) content->SetActive(!content->activeSelf());
}

void SettingBtn::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SettingBtn>("SettingBtn")
      .Field("content", &SettingBtn::content)
      .Operation("OnClick", &SettingBtn::OnClick);
}

}  // namespace game
