// Headless runs of the first world's cauldron: six logs chopped and carried into it make two
// swordsmen, who wait on the melee rank, still there after a restart; the developer key U buys rank
// levels. The state dump says so under "ranks" and "pot".

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

const std::string kRecruit = std::string(HL_TEST_DATA_DIR) + "/app/input/recruit_two_swordsmen.ndjson";

// Runs the game on the caller's save folder and returns its parsed state dump. The folder belongs
// to the caller, so a second Play on the same one is a restart from the saved progress.
json Play(const testsupport::TempDir& save, std::vector<std::string> extra) {
  const std::string dump = (save / "dump.json").string();
  // With the earlier dump gone, a run that writes none gives a discarded value from the parse
  // instead of passing off the previous run's state as its own.
  std::filesystem::remove(dump);
  std::vector<std::string> args{"--headless", "--save-dir", save.path().string(), "--dump-state", dump};
  args.insert(args.end(), extra.begin(), extra.end());
  const auto run = testsupport::RunGame(args);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(dump);
  return json::parse(in, nullptr, false);
}

// The result points into state, so state must outlive it. An unknown type gives a shared null,
// which the caller can tell by is_object().
const json& Rank(const json& state, const std::string& type) {
  for (const json& r : state["ranks"])
    if (r["attackType"] == type) return r;
  static const json none;
  return none;
}

int Swordsmen(const json& state) {
  int n = 0;
  for (const json& s : state["soldiers"]) n += s["kind"] == "Swordsman" ? 1 : 0;
  return n;
}

}  // namespace

TEST(RecruitRun, SixLogsInTheCauldronMakeTwoSwordsmenWhoWaitOnTheMeleeRankAlsoAfterARestart) {
  {
    // This shorter run gets a folder of its own, so the progress it saves cannot leak into the
    // full run below.
    testsupport::TempDir early;
    const json carrying = Play(early, {"--seconds", "8.5", "--input", kRecruit});
    EXPECT_EQ(carrying["inventories"]["items/PlayerInventory"]["items"]["Wood"], 6) << "the load on the way in";
  }
  testsupport::TempDir save;
  const json recruited = Play(save, {"--seconds", "20", "--input", kRecruit});
  const json& melee = Rank(recruited, "Melee");
  ASSERT_TRUE(melee.is_object()) << recruited["ranks"].dump();
  // The braces build an object with one key, so a second kind waiting on the rank would fail the
  // comparison as well as a wrong count.
  EXPECT_EQ(melee["waiting"], json({{"Swordsman", 2}}));
  EXPECT_EQ(melee["capacity"], 4);
  EXPECT_EQ(melee["reserved"], 2);
  EXPECT_TRUE(melee["active"]);
  EXPECT_FALSE(Rank(recruited, "Ranged")["active"]) << "no tool for stone or wheat yet";
  EXPECT_FALSE(Rank(recruited, "Special")["active"]) << "the player level is below 2";
  // Six logs for two swordsmen is three each. An empty pot here and no Wood in the inventory below
  // show that none was left over.
  EXPECT_EQ(recruited["pot"]["stored"]["Wood"], 0);
  EXPECT_FALSE(recruited["pot"]["producing"]);
  EXPECT_EQ(recruited["inventories"]["items/PlayerInventory"]["items"]["Wood"], 0);
  EXPECT_EQ(Swordsmen(recruited), 2);
  EXPECT_EQ(recruited["prefs"]["_shownSwordsman"], 1);

  // No input is given this time, so the two swordsmen have to come from the save. The rank's count
  // and the list of soldiers are checked separately, since one could be restored without the
  // other.
  const json restarted = Play(save, {"--seconds", "2"});
  EXPECT_EQ(Rank(restarted, "Melee")["waiting"], json({{"Swordsman", 2}}));
  EXPECT_EQ(Swordsmen(restarted), 2);
}

TEST(RecruitRun, TheKeyUBuysTheNextRankLevelWhichGrowsTheRankAndIsSaved) {
  testsupport::TempDir save;
  const json bought = Play(
      save, {"--seconds", "2", "--input", std::string(HL_TEST_DATA_DIR) + "/app/input/buy_two_rank_levels.ndjson"});
  EXPECT_EQ(Rank(bought, "Melee")["level"], 2);
  // The rank held 4 in the recruiting test; two levels later it holds 9.
  EXPECT_EQ(Rank(bought, "Melee")["capacity"], 9);
  EXPECT_EQ(Rank(bought, "Ranged")["level"], 0) << "the first rank with a level left is served first";
  EXPECT_EQ(bought["prefs"]["RankLvl_Melee"], 2);
  EXPECT_EQ(bought["prefs"]["RankLvl_Melee_up"], 50) << "the third level's price, nothing paid yet";

  const json restarted = Play(save, {"--seconds", "1"});
  EXPECT_EQ(Rank(restarted, "Melee")["capacity"], 9);
}
