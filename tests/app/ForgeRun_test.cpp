// The forge in the first world, run as the game from a committed input file: the developer keys
// release the captives and hand over the first gear scroll, the character frees the smith, chops
// wood and stands at the forge until the piece is forged; the showcase presents it, and the piece
// stays forged in the save.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

const std::string kFreeSmithAndForge = std::string(HL_TEST_DATA_DIR) + "/app/input/free_smith_and_forge.ndjson";

json Play(const testsupport::TempDir& save, std::vector<std::string> extra, testsupport::ChildResult& result) {
  const std::string dump = (save / "dump.json").string();
  std::filesystem::remove(dump);
  std::vector<std::string> args{"--headless", "--scene", "2", "--save-dir", save.path().string(), "--dump-state", dump};
  args.insert(args.end(), extra.begin(), extra.end());
  result = testsupport::RunGame(args);
  std::ifstream in(dump);
  return in ? json::parse(in, nullptr, false) : json();
}

bool Shown(const json& state, const std::string& name) {
  for (const json& o : state["objects"])
    if (o.value("name", "") == name) return true;
  return false;
}

TEST(ForgeRun, FreeingTheSmithAndDeliveringTheFirstPiecesWoodForgesItForGood) {
  testsupport::TempDir save;
  testsupport::ChildResult result;
  const json forged = Play(save, {"--seconds", "25.5", "--input", kFreeSmithAndForge}, result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(forged["gear"]["forged"], json::array({"Swordsman_Star1"}));
  EXPECT_EQ(forged["gear"]["collected"], json::array());
  EXPECT_TRUE(forged["gear"]["forgeTarget"].is_null());
  EXPECT_EQ(forged["prefs"]["Building_Forge"], 1);
  EXPECT_EQ(forged["prefs"]["GearLib_Swordsman_Star1"], 2);
  EXPECT_EQ(forged["prefs"]["ForgeTrg"], "");
  EXPECT_FALSE(forged["prefs"].contains("ForgeRscSwordsman_Star1Wood")) << "the delivery is done with";
  EXPECT_TRUE(Shown(forged, "Stage")) << "the showcase presents the piece";

  const json restarted = Play(save, {"--seconds", "2"}, result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(restarted["gear"]["forged"], json::array({"Swordsman_Star1"}));
  EXPECT_TRUE(restarted["gear"]["forgeTarget"].is_null());
  EXPECT_FALSE(Shown(restarted, "Stage"));
}

}  // namespace
