// Headless runs of the first world's sheep pen: its sheep comes out at the start, locked at the
// first player level; at the second, walking into it lifts it over the character. The state dump
// says so under "animals".

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/PreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

const std::string kInputDir = std::string(HL_TEST_DATA_DIR) + "/app/input/";
const float kPen[] = {-1.5f, 0.f, -12.f};  // the pen's centre in the first world
constexpr float kFenceRadius = 3.f;

json Play(const testsupport::TempDir& save, const std::string& input, const std::string& seconds) {
  const std::string dump = (save / "dump.json").string();
  const auto run = testsupport::RunGame({"--headless", "--save-dir", save.path().string(), "--seconds", seconds,
                                         "--input", kInputDir + input, "--dump-state", dump});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(dump);
  return json::parse(in, nullptr, false);
}

float FlatDistance(const json& a, const json& b) {
  const float dx = a[0].get<float>() - b[0].get<float>(), dz = a[2].get<float>() - b[2].get<float>();
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

TEST(AnimalRun, ThePensSheepComesOutAtTheStartLockedAtTheFirstLevel) {
  testsupport::TempDir save;
  const json state = Play(save, "tap_at_once.ndjson", "6");
  ASSERT_EQ(state["animals"].size(), 1u) << state["animals"].dump();
  const json& sheep = state["animals"][0];
  EXPECT_EQ(sheep["kind"], "Sheep");
  EXPECT_EQ(sheep["state"], "locked");
  EXPECT_LT(FlatDistance(sheep["position"], json(kPen)), kFenceRadius) << "inside the fence";
}

TEST(AnimalRun, AtTheSecondLevelWalkingIntoTheSheepLiftsItOverTheCharacter) {
  testsupport::TempDir save;
  {
    auto opened = engine::PreferenceStore::Open(save / "progress.sqlite3");
    ASSERT_TRUE(opened.store) << opened.message;
    opened.store->SetInt("PlayerLevel", 2);
    ASSERT_TRUE(opened.store->Commit());
  }
  const json state = Play(save, "walk_into_the_sheep.ndjson", "4");
  ASSERT_EQ(state["animals"].size(), 1u) << state["animals"].dump();
  const json& sheep = state["animals"][0];
  EXPECT_EQ(sheep["state"], "held");
  const json& player = state["player"]["position"];
  EXPECT_LT(FlatDistance(sheep["position"], player), 0.05f) << "over the character";
  EXPECT_GT(sheep["position"][1].get<float>(), player[1].get<float>() + 2.2f) << "above its head";
  EXPECT_EQ(state["prefs"]["PlayerLevel"], 2);
}
