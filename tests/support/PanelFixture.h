#pragma once
// A fixture for interface panels: the framework fixture with the panel manager's class-wide count
// and broadcasts put back before and after each test, and a panel that records its reactions.

#include <string>
#include <vector>

#include "game/ui/GameUIPanel.h"
#include "game/ui/GameUIPanelsManager.h"
#include "support/FrameworkFixture.h"

namespace testsupport {

// A panel that writes "show" and "hide" to a shared log when its reactions run.
class RecordingPanel : public game::GameUIPanel {
 public:
  std::vector<std::string>* log = nullptr;

 protected:
  void OnShow() override {
    if (log) log->push_back("show");
  }
  void OnHide() override {
    if (log) log->push_back("hide");
  }
};

class PanelFixture : public FrameworkFixture {
 protected:
  PanelFixture() { game::GameUIPanelsManager::ResetClassState(); }
  ~PanelFixture() override { game::GameUIPanelsManager::ResetClassState(); }

  // A panel on its own object, with a content object under it that starts switched off.
  template <class P = RecordingPanel>
  P& CreatePanel(std::string name, engine::Object* parent = nullptr) {
    engine::Object& object = CreateObject(name);
    if (parent) object.SetParent(parent, false);
    engine::Object& content = CreateObject(name + "_Content");
    content.SetParent(&object, false);
    content.SetActive(false);
    return AddComponent<P>(object, [&](P& p) { p.content = &content; });
  }
};

}  // namespace testsupport
