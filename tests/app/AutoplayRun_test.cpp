// The built-in player: left alone for a minute and a half it harvests the first world and carries
// its loads to the station that asks for them.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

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
  EXPECT_GE(state["inventories"]["items/PlayerInventory"]["items"].value("Wood", 0), 1);
  EXPECT_LT(state["prefs"].value("World_1BridgeRepair_Wood", 20), 20) << "wood went to the bridge repair";
}

TEST(AutoplayRun, RefusesToShareThePointerWithAnInputFile) {
  testsupport::TempDir save;
  const auto run = testsupport::RunGame({"--headless", "--frames", "5", "--autoplay", "--input",
                                         std::string(HL_TEST_DATA_DIR) + "/app/input/drag_up_2s.ndjson",
                                         "--save-dir", save.path().string()});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("--autoplay and --input"), std::string::npos) << run.output;
}
