// Headless runs of the first world's guards: the goblins at the keep's bridge beat a character that
// lingers by them and it wakes up at its start, healed; a new game's player level is 1; the
// built-in player walks around a guard that stands on its way.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

const json kStart = json::array({2.f, 0.f, -7.f});  // where the first world puts the character

json Play(std::vector<std::string> args, const std::string& seconds) {
  testsupport::TempDir save;
  const std::string dump = (save / "dump.json").string();
  args.insert(args.end(),
              {"--headless", "--save-dir", save.path().string(), "--seconds", seconds, "--dump-state", dump});
  const auto run = testsupport::RunGame(args);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(dump);
  return json::parse(in, nullptr, false);
}

json WalkToTheKeepGuards(const std::string& seconds) {
  return Play({"--input", std::string(HL_TEST_DATA_DIR) + "/app/input/walk_to_the_keep_guards.ndjson"}, seconds);
}

int Fighting(const json& state) {
  int n = 0;
  for (const json& s : state["soldiers"]) n += s["state"] == "Fight";
  return n;
}

}  // namespace

TEST(GuardRun, TheKeepsGuardsBeatACharacterThatLingersAndItWakesUpAtItsStartHealed) {
  const json attacked = WalkToTheKeepGuards("7");
  ASSERT_TRUE(attacked.contains("player")) << attacked.dump();
  EXPECT_LT(attacked["player"]["hp"].get<float>(), 100.f);
  EXPECT_GT(attacked["player"]["hp"].get<float>(), 0.f);
  EXPECT_EQ(Fighting(attacked), 2) << "both goblins";
  EXPECT_EQ(attacked["playerLevel"], 1) << "a new game";

  const json woken = WalkToTheKeepGuards("13");
  EXPECT_EQ(woken["player"]["position"], kStart);
  EXPECT_EQ(woken["player"]["hp"], 100.f);
  EXPECT_EQ(Fighting(woken), 0) << "back at their posts";
}

TEST(GuardRun, TheBuiltInPlayerWalksAroundAGuardOnItsWayToTheTrees) {
  testsupport::TempDir copy;
  const auto content = copy / "content";
  std::filesystem::copy(HL_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
  const auto scenePath = content / "scenes" / "World_1.json";
  json scene;
  {
    std::ifstream in(scenePath);
    scene = json::parse(in);
  }
  // The brute moves from its meadow onto the straight way from the start to the nearest tree.
  bool moved = false;
  for (json& o : scene["objects"])
    if (o.contains("children"))
      for (json& guard : o["children"])
        if (guard.value("copy", "") == "Brute") {
          guard["position"] = json::array({-1.5f, 0.f, -2.5f});
          moved = true;
        }
  ASSERT_TRUE(moved);
  std::ofstream(scenePath) << scene.dump();

  const json state = Play({"--content", content.string(), "--autoplay"}, "4");
  ASSERT_TRUE(state.contains("player")) << state.dump();
  EXPECT_EQ(state["player"]["hp"], 100.f);
  EXPECT_GT(state["player"]["position"][2].get<float>(), -1.f) << "past the guard";
  for (const json& s : state["soldiers"]) EXPECT_EQ(s["state"], "Idle") << s.dump();
}
