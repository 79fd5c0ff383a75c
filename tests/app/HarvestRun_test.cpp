// Headless runs of the first world that walk the character to the nearest tree and let go: the
// axe comes out, logs fly into the carrier, the tree wears down and grows back; the counts survive
// a restart, and a kill loses at most the last two seconds of gathering.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// Replays recorded input files in headless child runs and reads the dumped state to see what was
// gathered. Play does one run on a given save directory, while CarriedWood and Minable pick the
// wood count and a tree's condition out of the dump. Whether the directory is shared or new
// decides what a test shows: the same one carries progress into the next launch, a new one gives
// an independent run from the start.
const std::string kWalkToTree = std::string(HL_TEST_DATA_DIR) + "/app/input/walk_to_tree_and_let_go.ndjson";
const std::string kChopTwoTrees = std::string(HL_TEST_DATA_DIR) + "/app/input/chop_two_trees.ndjson";

struct GameRun {
  testsupport::ChildResult result;
  json state;
};

GameRun Play(const testsupport::TempDir& save, std::vector<std::string> extra) {
  const std::string dump = (save / "dump.json").string();
  // Several runs may share a directory, and a killed run may write no dump; without this the
  // previous run's dump would be taken for its own.
  std::filesystem::remove(dump);
  std::vector<std::string> args{"--headless", "--save-dir", save.path().string(), "--dump-state", dump};
  args.insert(args.end(), extra.begin(), extra.end());
  GameRun run{testsupport::RunGame(args), json()};
  std::ifstream in(dump);
  if (in) run.state = json::parse(in, nullptr, false);
  return run;
}

int CarriedWood(const json& state) {
  // The dump must contain this inventory, because indexing a const json does not add missing keys.
  // The wood entry itself may be absent, which reads as 0.
  const json& items = state["inventories"]["items/PlayerInventory"]["items"];
  return items.contains("Wood") ? items["Wood"].get<int>() : 0;
}

// The result points into the given state, so it is valid only as long as that state lives; it is
// null when no object of that name has a minable part.
const json* Minable(const json& state, const std::string& name) {
  for (const json& o : state["objects"])
    if (o.value("name", "") == name && o.contains("minable")) return &o["minable"];
  return nullptr;
}

TEST(HarvestRun, LettingGoAtTheNearestTreeChopsItIntoTheCarrierAndItGrowsBack) {
  testsupport::TempDir save;
  const GameRun chopping = Play(save, {"--seconds", "12", "--input", kWalkToTree});
  ASSERT_EQ(chopping.result.exitCode, 0) << chopping.result.output;
  EXPECT_EQ(CarriedWood(chopping.state), 5) << "every log the tree threw, collected where the character stands";
  EXPECT_EQ(chopping.state["tools"], json::array({"Chop"}));
  const json* tree = Minable(chopping.state, "Tree_1");
  ASSERT_NE(tree, nullptr);
  EXPECT_LT((*tree)["health"].get<int>(), (*tree)["maxHealth"].get<int>()) << "worn down";

  testsupport::TempDir later;
  // The same input on a new save repeats the chopping, then leaves 28 more seconds for the tree to
  // recover.
  const GameRun grown = Play(later, {"--seconds", "40", "--input", kWalkToTree});
  ASSERT_EQ(grown.result.exitCode, 0) << grown.result.output;
  tree = Minable(grown.state, "Tree_1");
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ((*tree)["health"], (*tree)["maxHealth"]) << "grown back on schedule";
  EXPECT_FALSE((*tree)["respawning"].get<bool>());
  EXPECT_EQ(CarriedWood(grown.state), CarriedWood(chopping.state)) << "the character stood still since";
}

TEST(HarvestRun, StandingBetweenTwoTreesCollectsTheirLogsWithoutWalkingAndLeavesNoneLying) {
  testsupport::TempDir save;
  const GameRun chopping = Play(save, {"--seconds", "20", "--input", kChopTwoTrees});
  ASSERT_EQ(chopping.result.exitCode, 0) << chopping.result.output;
  EXPECT_GE(CarriedWood(chopping.state), 8) << "of the ten logs the two trees threw";
  int lying = 0;
  // An uncollected log shows up in the dump as an object with this component, so the sum is the
  // number still on the ground.
  for (const json& o : chopping.state["objects"])
    for (const json& c : o["components"]) lying += c == "PickupItem_Item";
  EXPECT_EQ(lying, 0);
}

TEST(HarvestRun, CarriedWoodSurvivesARestart) {
  testsupport::TempDir save;
  const GameRun first = Play(save, {"--seconds", "12", "--input", kWalkToTree});
  ASSERT_EQ(first.result.exitCode, 0) << first.result.output;
  const int wood = CarriedWood(first.state);
  ASSERT_GE(wood, 1);
  // No input is given, so the character is not led to a tree and the wood must come from the save.
  const GameRun second = Play(save, {"--seconds", "2"});
  ASSERT_EQ(second.result.exitCode, 0) << second.result.output;
  EXPECT_EQ(CarriedWood(second.state), wood);
  EXPECT_EQ(second.state["prefs"]["Carry_Wood"], wood);
}

// The wood comes in between frames 280 and 370; a kill at frame 490 may lose only what came in
// during its last two seconds (120 frames), so the save holds at least what was carried at 370.
TEST(HarvestRun, AKillLosesAtMostTheLastTwoSecondsOfGathering) {
  constexpr int kKillFrame = 490;
  testsupport::TempDir save;
  const GameRun killed =
      Play(save, {"--seconds", "20", "--input", kWalkToTree, "--kill-after-frame", std::to_string(kKillFrame)});
  EXPECT_NE(killed.result.signal, 0) << "the run should have been killed";
  testsupport::TempDir earlier, atKill;
  // Two uninterrupted runs with the same input give the bounds: the wood at frame 490 - 120 = 370
  // is the least the save may hold, the wood at frame 490 the most.
  const GameRun twoSecondsBefore = Play(earlier, {"--frames", std::to_string(kKillFrame - 120), "--input", kWalkToTree});
  const GameRun full = Play(atKill, {"--frames", std::to_string(kKillFrame), "--input", kWalkToTree});
  // Had nothing been gathered by then, the lower bound would be 0 and even an empty save would
  // pass.
  ASSERT_GE(CarriedWood(twoSecondsBefore.state), 3);
  // The killed run is judged by what a new launch loads from its directory, not by its own dump.
  const GameRun restarted = Play(save, {"--seconds", "2"});
  ASSERT_EQ(restarted.result.exitCode, 0) << restarted.result.output;
  EXPECT_GE(CarriedWood(restarted.state), CarriedWood(twoSecondsBefore.state)) << "what the autosave wrote is kept";
  EXPECT_LE(CarriedWood(restarted.state), CarriedWood(full.state));
}

}  // namespace
