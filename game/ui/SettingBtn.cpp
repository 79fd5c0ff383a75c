#include "game/ui/SettingBtn.h"

namespace game {

void SettingBtn::Start() {
  if (content) content->SetActive(false);
}

void SettingBtn::OnClick() {
  if (content) content->SetActive(!content->activeSelf());
}

}  // namespace game
