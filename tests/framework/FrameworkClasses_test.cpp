// The framework's class registrations: content sets the fields by their names, and template copies
// keep them, pointing at the copy's own parts.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Copy.h"
#include "engine/assets/Fields.h"
#include "engine/assets/LoadContext.h"
#include "game/GameClassList.h"
#include "game/framework/Cash.h"
#include "game/framework/GameStartEvent.h"
#include "game/framework/ScriptableInt.h"
#include "game/framework/ScriptableTransform.h"
#include "game/framework/Scriptable_FootingState.h"
#include "game/framework/Setting.h"
#include "support/FrameworkFixture.h"

namespace {

class FrameworkClassesTest : public testsupport::FrameworkFixture {
 protected:
  // Read dereferences what ClassOf returns without a check, so the classes have to be in the
  // global registry before a test body runs.
  FrameworkClassesTest() { game::RegisterGameClasses(engine::ClassRegistry::Global()); }

  // Applies a JSON object to the asset through its registered class, so a test goes by field name
  // just as content does. The load context carries the fixture's asset set, and text that is not
  // valid JSON throws in parse and fails the test.
  void Read(engine::DataAsset& asset, const char* fields) {
    engine::LoadContext ctx("assets.json", &assets);
    engine::ReadFields(asset, *engine::ClassRegistry::Global().ClassOf(asset), nlohmann::json::parse(fields), ctx);
  }
};

TEST_F(FrameworkClassesTest, ContentSetsTheFieldsOfTheFrameworksAssetsByName) {
  auto& level = CreateAsset<game::ScriptableInt>("values/playerLvl");
  Read(level, R"({"_value": 5, "saveKey": "PlayerLevel"})");
  EXPECT_EQ(level.Value(), 5);
  EXPECT_EQ(level.saveKey, "PlayerLevel");

  auto& footing = CreateAsset<game::Scriptable_FootingState>("values/footing");
  // An enum field is written as the enumerator's name, not as a number.
  Read(footing, R"({"_value": "Water"})");
  EXPECT_EQ(footing.Value(), game::FootingState::Water);

  auto& player = CreateAsset<game::ScriptableTransform>("values/playerPos");
  // A vector is given as an array of x, y and z, and the integer and fractional numbers may be
  // mixed.
  Read(player, R"({"offset": [0, 1.5, 0]})");
  EXPECT_EQ(player.offset, engine::Vec3(0.f, 1.5f, 0.f));

  auto& start = CreateAsset<game::GameStartEvent>("events/gameStart");
  Read(start, R"({"InitOrder": 2})");
  EXPECT_EQ(start.InitOrder, 2);

  auto& cash = CreateAsset<game::Cash>("resources/cash");
  // The order may be negative, so content can place an asset ahead of those left at 0.
  Read(cash, R"({"defaultValue": 10, "InitOrder": -1})");
  EXPECT_EQ(cash.defaultValue, 10);
  EXPECT_EQ(cash.InitOrder, -1);
}

TEST_F(FrameworkClassesTest, ACopiedSettingsPanelUsesItsOwnIconsAndClips) {
  engine::Object& panel = CreateObject("Settings");
  // The panel is switched off before its parts are added and wired. The copy is switched on only
  // after Instantiate, so its Setting starts with references that already point into the copy.
  panel.SetActive(false);
  engine::Object& icon = runtime.CreateObject("VibrationIcon", &panel);
  auto& image = icon.AddComponent<engine::Image>();
  auto& anim = panel.AddComponent<engine::Animation>();
  anim.AddClip("Setting_Open", 0.3f);
  auto& setting = panel.AddComponent<game::Setting>();
  // One reference leads to a child object and the other to a component on the panel itself, so the
  // copy has to redirect both kinds.
  setting.vibrationIcon = &image;
  setting.anim = &anim;
  setting.vibrateOn = "vibrate_on";

  engine::Object& copy = engine::Instantiate(panel);
  copy.SetActive(true);

  const auto* copied = copy.GetComponent<game::Setting>();
  ASSERT_NE(copied, nullptr);
  // The expected parts are looked up from the copy, so a reference still aimed at the template
  // fails here.
  EXPECT_EQ(copied->vibrationIcon.get(), copy.FindChild("VibrationIcon")->GetComponent<engine::Image>());
  EXPECT_EQ(copied->anim.get(), copy.GetComponent<engine::Animation>());
  EXPECT_TRUE(copied->anim->HasClip("Setting_Open"));
  // The sprite was set nowhere in the test, so this name shows that the copied Setting worked on
  // its own icon.
  EXPECT_EQ(copied->vibrationIcon->sprite, "vibrate_on");
}

}  // namespace
