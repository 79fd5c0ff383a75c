// The war in the first world, played by the built-in player from a new game: it recruits, presses
// the war button once its soldiers can win, beats the border camp, walks into the pickaxe and the
// smith's cage that the camp's squads let go of, and a restart keeps all of it.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

json PlayGame(const testsupport::TempDir& save, std::vector<std::string> args) {
  const std::string dump = (save / "dump.json").string();
  args.insert(args.end(), {"--headless", "--save-dir", save.path().string(), "--dump-state", dump});
  const auto run = testsupport::RunGame(args);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(dump);
  return json::parse(in, nullptr, false);
}

json Territory(const json& state, const std::string& name) {
  for (const json& t : state["territories"])
    if (t["name"] == name) return t;
  return nullptr;
}

bool Owns(const json& state, const std::string& tool) {
  for (const json& t : state["tools"])
    if (t == tool) return true;
  return false;
}

}  // namespace

TEST(WarRun, ANewGameBeatsTheBorderCampAndFreesThePickaxeAndTheSmithForGood) {
  testsupport::TempDir save;
  const json played = PlayGame(save, {"--seconds", "90", "--autoplay"});
  const json camp = Territory(played, "BorderCamp");
  ASSERT_FALSE(camp.is_null()) << played["territories"].dump();
  EXPECT_EQ(camp["state"], "Defeated");
  EXPECT_EQ(camp["squadsAlive"], 0);
  EXPECT_NE(Territory(played, "HillFort")["state"], "Locked") << "the next territory of the chain is active";
  EXPECT_GE(played["playerLevel"].get<int>(), 2);
  EXPECT_TRUE(Owns(played, "Mine")) << played["tools"].dump();
  EXPECT_EQ(played["prefs"].value("Building_Forge", 0), 1) << "the smith is out of his cage";
  EXPECT_GT(played["inventories"]["items/CoinPurse"]["items"].value("Coin", 0), 0) << "beaten goblins drop coins";

  const json restarted = PlayGame(save, {"--seconds", "2"});
  EXPECT_EQ(Territory(restarted, "BorderCamp")["state"], "Defeated");
  EXPECT_EQ(Territory(restarted, "BorderCamp")["squadsAlive"], 0) << "no beaten squad stands again";
  EXPECT_EQ(restarted["playerLevel"], played["playerLevel"]);
  EXPECT_TRUE(Owns(restarted, "Mine"));
  EXPECT_EQ(restarted["prefs"].value("Building_Forge", 0), 1);
  EXPECT_EQ(restarted["warMode"], false) << "a restart is at peace";
}

namespace {

bool Shown(const json& state, const std::string& name) {
  for (const json& o : state["objects"])
    if (o["name"] == name) return true;
  return false;
}

// Live copies of a template (named after it, then a number).
int Copies(const json& state, const std::string& original) {
  int n = 0;
  for (const json& o : state["objects"]) n += o["name"].get<std::string>().rfind(original + " ", 0) == 0;
  return n;
}

const std::string kWar = std::string(HL_TEST_DATA_DIR) + "/app/input/war_on_the_border_camp.ndjson";

}  // namespace

// The committed run: two swordsmen recruited, the war button pressed at 18 s, the character walked
// toward the camp to watch.
TEST(WarRun, TwoSwordsmenSentByTheWarButtonBeatTheBorderCampAndLeaveItsLootLying) {
  testsupport::TempDir before;
  const json ready = PlayGame(before, {"--seconds", "17.5", "--input", kWar});
  EXPECT_TRUE(Shown(ready, "WarButton")) << "a soldier waits: the war controls are up";
  EXPECT_EQ(ready["warMode"], false);

  testsupport::TempDir save;
  const json won = PlayGame(save, {"--seconds", "40", "--input", kWar});
  EXPECT_EQ(Territory(won, "BorderCamp")["state"], "Defeated");
  EXPECT_EQ(won["warMode"], false) << "the war ended with the camp's last squad";
  EXPECT_FALSE(Shown(won, "WarButton")) << "the controls wait for the next soldier";
  for (const json& s : won["soldiers"]) EXPECT_NE(s["team"], "Player") << "the winners have left";
  EXPECT_EQ(Copies(won, "CoinPickup"), 6) << "three coins from each goblin";
  EXPECT_EQ(Copies(won, "GearScroll"), 2) << "a scroll from each squad";
  EXPECT_EQ(won["prefs"].value("BorderCamp_CSquad", 0), 2);
}
