// The army's content as the game loads it: every kind's template spawns a soldier of its side that
// can wear its kind's three pieces, every piece asks for resources; and content that breaks those
// rules (a kind without its template, a piece without resources, a showcase missing a kind) stops
// loading with the file, the place in it and the reason.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Content.h"
#include "game/army/GearLibrary.h"
#include "game/army/SoldierData.h"
#include "game/army/SoldierGear.h"
#include "game/army/SoldierGearManager.h"
#include "game/army/SoliderData_Enemy.h"
#include "support/ArmyFixture.h"
#include "support/ContentParts.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;

// Works on a temporary copy of the real content, so a test can break a file without touching the
// original. The first test loads the copy as it is, the second spoils one file at a time.
class ArmyContentTest : public testsupport::ArmyFixture {
 protected:
  ArmyContentTest() {
    testsupport::CopyContentParts(dir.path(), {"anim", "audio", "framework", "items", "Materials", "ui", "player", "army",
                                               "SoldierData", "EnemyData", "GearData", "templates"});
  }
  std::unique_ptr<engine::Content> Load() { return engine::Content::Load(dir.path(), runtime, loaded); }
  // Rewrites one content file through edit.
  template <class Edit>
  void Change(const std::string& file, Edit&& edit) {
    const fs::path path = dir / file;
    std::ifstream in(path);
    json j = json::parse(in);
    // Closed before the same path is opened for writing below, which empties the file.
    in.close();
    edit(j);
    // The stream is a temporary, so the text is flushed and the file closed by the end of this
    // statement, before anything loads it.
    std::ofstream(path) << j.dump(2);
  }

  testsupport::TempDir dir;
  engine::AssetRegistry loaded;
};

TEST_F(ArmyContentTest, EveryKindSpawnsASoldierOfItsSideThatWearsItsKindsThreePieces) {
  const auto content = Load();
  const auto kinds = loaded.LoadAll<game::SoldierData>(game::SoldierData::kPath);
  ASSERT_EQ(kinds.size(), 5u);
  for (const game::SoldierData* kind : kinds) {
    SCOPED_TRACE(kind->Name);
    // Stops the test here, because the lines below follow the template without checking it again.
    ASSERT_TRUE(kind->template_);
    EXPECT_EQ(kind->template_->team, game::SoldierTeam::Player);
    EXPECT_NE(kind->template_->object().GetComponent<game::SoldierBehaviour>(), nullptr);
    const game::SoldierGearManager* wears = kind->template_->gearManager.get();
    ASSERT_NE(wears, nullptr);
    ASSERT_EQ(wears->datas.size(), 3u);
    for (const game::SoldierGearData& piece : wears->datas) {
      ASSERT_TRUE(piece.Gear);
      // Compares addresses: the piece must refer back to this very kind as loaded, not to another
      // one with the same name.
      EXPECT_EQ(piece.Gear->targetSoldier.get(), kind);
      EXPECT_FALSE(piece.Gear->Resources.empty());
      EXPECT_FALSE(piece.Gear_obj.empty());
    }
  }
  for (const game::SoliderData_Enemy* enemy : loaded.LoadAll<game::SoliderData_Enemy>("EnemyData")) {
    ASSERT_TRUE(enemy->template_) << enemy->id();
    EXPECT_EQ(enemy->template_->team, game::SoldierTeam::Enemy) << enemy->id();
  }
  // Five kinds with three pieces each make 15, so a piece added without a kind to wear it shows up
  // here.
  EXPECT_EQ(loaded.LoadAll<game::SoldierGear>(game::SoldierGear::kPath).size(), 15u);
}

TEST_F(ArmyContentTest, BadArmyContentStopsLoadingNamingTheFileThePlaceAndTheReason) {
  struct Case {
    std::string file;
    std::function<void(json&)> edit;
    std::string path;
    // Matched as a part of the message, while path must equal the reported place exactly.
    std::string reason;
  };
  // The first case removes a required field, and the error names the place where it should be. The
  // second spoils the second entry of a file that is a list, hence /1. The third takes out the
  // fourth display soldier, so the path can only name the list it is missing from.
  const Case cases[] = {
      {"SoldierData/Archer.json", [](json& j) { j["fields"].erase("template"); }, "/fields/template",
       "a soldier kind needs the template of the soldier it spawns"},
      {"GearData/Slinger.json", [](json& j) { j[1]["fields"]["Resources"] = json::array(); }, "/1/fields/Resources",
       "a gear piece needs at least one resource"},
      {"templates/army/GearShowCase.json", [](json& j) { j["components"][2]["fields"]["datas"].erase(3); },
       "/components/2/fields/datas", "the soldier kind Slinger wears gear and needs exactly one display soldier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Copying again puts back the file that the previous case spoiled, so each load meets a single
    // fault.
    testsupport::CopyContentParts(dir.path(), {"anim", "audio", "framework", "items", "Materials", "ui", "player", "army",
                                               "SoldierData", "EnemyData", "GearData", "templates"});
    Change(c.file, c.edit);
    // Each case gets a new runtime and registry, so whatever a stopped load left behind cannot
    // affect the next one.
    engine::Runtime other;
    engine::AssetRegistry assets;
    try {
      engine::Content::Load(dir.path(), other, assets);
      // Reached only if the load did not throw. The failure is recorded and the remaining cases
      // still run.
      ADD_FAILURE() << "loaded";
    } catch (const engine::ContentError& e) {
      // Only a part of the file name is compared, so the error may report it with its folder in
      // front.
      EXPECT_THAT(e.file(), HasSubstr(c.file));
      EXPECT_EQ(e.jsonPath(), c.path);
      EXPECT_THAT(e.reason(), HasSubstr(c.reason));
    }
  }
}

}  // namespace
