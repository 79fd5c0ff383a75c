// The built-in player: left alone for a minute and a half it harvests the first world and carries
// its loads to the cauldron, whose soldiers it sends to war; left for minutes in a world whose
// territories have all fallen (so that no war empties the ranks) and whose later captives are taken,
// it keeps recruiting, filling every rank it can (with the pickaxe the camp frees again, two; at the
// second player level, all three).

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/platform/PreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

using nlohmann::json;

TEST(AutoplayRun, HarvestsAndDeliversWithoutAHand) {
  testsupport::TempDir save;
  const std::string dump = (save / "dump.json").string();
  const auto run = testsupport::RunGame(
      {"--headless", "--seconds", "90", "--autoplay", "--save-dir", save.path().string(), "--dump-state", dump});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(dump);
  const json state = json::parse(in);
  EXPECT_EQ(state["prefs"].value("_shownSwordsman", 0), 1) << "its wood recruited swordsmen at the cauldron";
  EXPECT_EQ(state["prefs"].value("BorderCamp_CSquad", 0), 2) << "and they beat the border camp";
}

namespace {

json PlayAlone(const testsupport::TempDir& save, const std::string& seconds) {
  const std::string dump = (save / "dump.json").string();
  const auto run = testsupport::RunGame(
      {"--headless", "--seconds", seconds, "--autoplay", "--save-dir", save.path().string(), "--dump-state", dump});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(dump);
  return json::parse(in, nullptr, false);
}

// Soldiers waiting per rank, by attack type; only the ranks shown.
std::map<std::string, int> Waiting(const json& state) {
  std::map<std::string, int> out;
  for (const json& rank : state["ranks"]) {
    if (!rank["active"].get<bool>()) continue;
    int n = 0;
    for (const auto& [kind, count] : rank["waiting"].items()) n += count.get<int>();
    out[rank["attackType"].get<std::string>()] = n;
  }
  return out;
}

}  // namespace

TEST(AutoplayRun, KeepsRecruitingUntilEveryRankItCanFillHoldsSoldiers) {
  struct Case {
    const char* what;
    bool pickaxeAndLevel2;
    std::map<std::string, int> waiting;
  };
  const Case cases[] = {
      {"at the first level: the melee rank and, with the pickaxe, the ranged one",
       false,
       {{"Melee", 4}, {"Ranged", 4}}},
      {"with the pickaxe at the second level", true, {{"Melee", 4}, {"Ranged", 4}, {"Special", 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir save;
    {
      auto opened = engine::PreferenceStore::Open(save / "progress.sqlite3");
      ASSERT_TRUE(opened.store) << opened.message;
      // Every territory fallen and what the later ones guarded already taken (the sickle, the
      // machete, the smith); the camp's pickaxe is freed again for whoever has not got it.
      for (const auto& [key, value] : {std::pair{"BorderCamp_CSquad", 2},
                                       {"HillFort_CSquad", 3},
                                       {"GoblinKeep_CSquad", 4},
                                       {"playerTools_Harvest", 1},
                                       {"playerTools_Slice", 1},
                                       {"Building_Forge", 1}})
        opened.store->SetInt(key, value);
      if (c.pickaxeAndLevel2) {
        opened.store->SetInt("PlayerLevel", 2);
        opened.store->SetInt("playerTools_Mine", 1);
      }
      ASSERT_TRUE(opened.store->Commit());
    }
    const json state = PlayAlone(save, "300");
    EXPECT_EQ(Waiting(state), c.waiting) << state["ranks"].dump();
  }
}

TEST(AutoplayRun, RefusesToShareThePointerWithAnInputFile) {
  testsupport::TempDir save;
  const auto run = testsupport::RunGame({"--headless", "--frames", "5", "--autoplay", "--input",
                                         std::string(HL_TEST_DATA_DIR) + "/app/input/drag_up_2s.ndjson",
                                         "--save-dir", save.path().string()});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("--autoplay and --input"), std::string::npos) << run.output;
}
