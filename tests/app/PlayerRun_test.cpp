// Headless runs of the first world driven by committed input files: the character walks, stops at
// the island's edge and wades into the shallows.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

constexpr float kStartX = 2.f, kStartZ = -7.f;  // where the first world puts the character
constexpr float kMoveSpeed = 5.f;

// Runs the game with the input file (seven seconds unless told) and returns the state dump's "player".
json PlayerAfter(const std::string& inputFile, const std::string& seconds = "7") {
  testsupport::TempDir save;
  const std::string dump = (save / "dump.json").string();
  const auto run =
      testsupport::RunGame({"--headless", "--seconds", seconds, "--save-dir", save.path().string(), "--input",
                            std::string(HL_TEST_DATA_DIR) + "/app/input/" + inputFile, "--dump-state", dump});
  EXPECT_TRUE(run.exited && run.exitCode == 0) << run.output;
  std::ifstream in(dump);
  const json state = json::parse(in, nullptr, false);
  return state.is_object() && state.contains("player") ? state["player"] : json::object();
}

TEST(PlayerRun, DraggingUpForTwoSecondsWalksTwoSecondsAlongPlusZ) {
  const json player = PlayerAfter("drag_up_2s.ndjson");
  ASSERT_TRUE(player.contains("position")) << player.dump();
  EXPECT_NEAR(player["position"][0].get<float>(), kStartX, 1e-3f);
  EXPECT_NEAR(player["position"][1].get<float>(), 0.f, 1e-3f);
  EXPECT_NEAR(player["position"][2].get<float>(), kStartZ + 2.f * kMoveSpeed, 0.5f);
  EXPECT_EQ(player["footing"], "Ground");
  EXPECT_EQ(player["moveSpeed"], kMoveSpeed);
}

TEST(PlayerRun, DraggingTowardTheEdgeStopsAtTheEdge) {
  const json player = PlayerAfter("drag_to_south_edge.ndjson");
  ASSERT_TRUE(player.contains("position")) << player.dump();
  // Four seconds would carry it 20 units south; the island ends about 11 units from the start.
  EXPECT_LT(player["position"][2].get<float>(), -16.5f);
  EXPECT_GT(player["position"][2].get<float>(), -18.f);
  EXPECT_NEAR(player["position"][1].get<float>(), 0.f, 1e-3f);
  EXPECT_EQ(player["footing"], "Ground");
}

TEST(PlayerRun, WalkingIntoTheShallowsChangesTheFootingToWater) {
  const json player = PlayerAfter("drag_into_shallows.ndjson");
  ASSERT_TRUE(player.contains("position")) << player.dump();
  EXPECT_GT(player["position"][0].get<float>(), 17.f);
  EXPECT_LT(player["position"][1].get<float>(), -0.3f) << "wading";
  EXPECT_EQ(player["footing"], "Water");
}

TEST(PlayerRun, ATapAsSoonAsTheStartScreenShowsStartsTheGameAndTheNextDragWalks) {
  const json player = PlayerAfter("tap_at_once.ndjson", "3");
  ASSERT_TRUE(player.contains("position")) << player.dump();
  EXPECT_GT(player["position"][2].get<float>(), kStartZ + 3.f) << "the start screen took the tap, so the drag walked";
}

TEST(PlayerRun, HoldingRightOffTheShallowsForHalfAMinuteEndsStandingOnTheIsland) {
  const json player = PlayerAfter("hold_right_30s.ndjson", "30");
  ASSERT_TRUE(player.contains("position")) << player.dump();
  EXPECT_EQ(player["footing"], "Ground");
  EXPECT_NEAR(player["position"][1].get<float>(), 0.f, 1e-3f) << "standing, not falling";
  const float x = player["position"][0].get<float>(), z = player["position"][2].get<float>();
  EXPECT_LT(std::hypot(x, z), 18.f) << "on the island, at " << x << ", " << z;
}

}  // namespace
