// The interface content: the panel and popup templates load, and a copy of the interface canvas
// plays the start of a game through its own wiring.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Content.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameClassList.h"
#include "game/framework/Cash.h"
#include "game/framework/GameStartEvent.h"
#include "game/tutorial/PointerPanel.h"
#include "game/ui/GamePlayPanel.h"
#include "game/ui/PanelEvent.h"
#include "game/ui/StartPanel.h"
#include "game/ui/TextPopup.h"
#include "game/ui/UpgradePanel.h"
#include "support/ContentParts.h"
#include "support/PanelFixture.h"

namespace {

namespace fs = std::filesystem;

// Loads the interface content from a temporary copy and checks that the templates work together as
// the content wires them. The constructor registers the game classes, copies the files, loads them
// and points the static event and cash references at the loaded assets; the destructor clears the
// static references and deletes the copy. Most tests instantiate the UICanvas template and run a
// frame before acting through its buttons and events.
class UiContentTest : public testsupport::PanelFixture {
 protected:
  UiContentTest() {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    // Only the files this subsystem needs, so that the test says something about them alone.
    testsupport::CopyContentParts(
        dir, {"framework", "ui", "templates/ui", "items", "templates/items", "Materials", "audio"});
    // Needs the classes registered and the files copied first; it fills assets, where the two
    // lookups below find their objects.
    content = engine::Content::Load(dir, runtime, assets);
    game::GameStartEvent::EventObject.Reset(assets.Find<game::GameStartEvent>("framework/GameStartEvent"));
    game::Cash::ResourceObject.Reset(assets.Find<game::Cash>("framework/Cash"));
  }
  ~UiContentTest() override {
    game::GameStartEvent::EventObject.Reset();
    game::Cash::ResourceObject.Reset();
    // These references are static and would otherwise carry over into the next test.
    game::UpgradePanel::Instance.Reset();
    game::PointerPanel::instance.Reset();
    fs::remove_all(dir);
  }

  // The process id keeps test processes that run at the same time out of each other's directories.
  fs::path dir = fs::temp_directory_path() / ("hl_ui_content_" + std::to_string(::getpid()));
  std::unique_ptr<engine::Content> content;
};

TEST_F(UiContentTest, EveryInterfaceTemplateLoads) {
  for (const char* name : {"UICanvas", "StartPanel", "GamePlayPanel", "UpgradePanel", "PointerPanel", "TextPopup"})
    EXPECT_NE(content->FindTemplate(name), nullptr) << name;
  const auto* popup = content->FindTemplate("TextPopup")->GetComponent<game::TextPopup>();
  ASSERT_NE(popup, nullptr);
  // The label is a reference stored in the content, so this checks that loading resolved it.
  EXPECT_NE(popup->Amount_txt.get(), nullptr);
}

TEST_F(UiContentTest, TheCanvasOpensOnTheStartScreenAndATapOpensTheInGameScreen) {
  engine::Object& canvas = engine::Instantiate(*content->FindTemplate("UICanvas"));
  auto* start = canvas.FindChild("StartPanel")->GetComponent<game::StartPanel>();
  auto* hud = canvas.FindChild("GamePlayPanel")->GetComponent<game::GamePlayPanel>();
  Frame();
  ASSERT_TRUE(start->IsActive());
  EXPECT_TRUE(game::GameUIPanelsManager::IsAnyPanelActive()) << "the start screen holds the joystick";

  // Goes through the button's wiring in the content instead of calling TapToStart, so a missing
  // link there fails the test.
  canvas.FindChild("StartPanel/Content/TapArea")->GetComponent<engine::Button>()->Click();
  Frame();

  EXPECT_FALSE(start->IsActive());
  // IsActive reports the panel's state and activeSelf whether its content is switched on; the two
  // have to agree.
  EXPECT_FALSE(start->content->activeSelf());
  EXPECT_TRUE(hud->IsActive());
  EXPECT_FALSE(game::GameUIPanelsManager::IsAnyPanelActive());
  EXPECT_EQ(canvas.FindChild("GamePlayPanel/Content/Cash/Amount")->GetComponent<engine::Text>()->text, "0");
  EXPECT_FALSE(canvas.FindChild("GamePlayPanel/Content/Settings/Drawer")->activeSelf());
}

TEST_F(UiContentTest, TheStartPromptPulsesOverAndOverWhileTheStartScreenShows) {
  engine::Object& canvas = engine::Instantiate(*content->FindTemplate("UICanvas"));
  const engine::Transform& hint = canvas.FindChild("StartPanel/Content/Hint")->transform();
  Frame();
  // Both start beyond any scale expected here, so the first sample replaces them.
  float smallest = 10.f, largest = 0.f;
  for (int frame = 0; frame < 240; ++frame) {  // four seconds: several pulses
    Frame();
    smallest = std::min(smallest, hint.localScale().x);
    largest = std::max(largest, hint.localScale().x);
  }
  // The pulse has to return to the resting scale of 1 as well as rise above 1.1.
  EXPECT_NEAR(smallest, 1.f, 0.02f);
  EXPECT_GT(largest, 1.1f);
  // Measured afresh, because largest keeps an early peak even if the pulse has stopped since;
  // another peak must fall within these 80 frames.
  float lateLargest = 0.f;
  for (int frame = 0; frame < 80; ++frame) {
    Frame();
    lateLargest = std::max(lateLargest, hint.localScale().x);
  }
  EXPECT_GT(lateLargest, 1.1f) << "still pulsing after a few seconds";
}

TEST_F(UiContentTest, TheUpgradePanelOpensThroughItsPanelEventAndClosesWithItsButton) {
  engine::Object& canvas = engine::Instantiate(*content->FindTemplate("UICanvas"));
  Frame();
  // The canvas copy and this lookup share one loaded asset, so showing it here reaches the panel
  // inside the copy.
  auto* upgradeEvent = assets.Find<game::PanelEvent>("ui/UpgradePanelEvent");
  ASSERT_NE(upgradeEvent, nullptr);

  upgradeEvent->Show();
  ASSERT_TRUE(game::UpgradePanel::Instance->IsActive());
  // The panel is opened by the event but closed by its own button, so both routes must act on the
  // same panel.
  canvas.FindChild("UpgradePanel/Content/Window/Close")->GetComponent<engine::Button>()->Click();

  EXPECT_FALSE(game::UpgradePanel::Instance->IsActive());
}

}  // namespace
