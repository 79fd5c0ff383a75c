// The battle sandbox, run as the game: twenty soldiers a side fight until one side is gone, the
// same way on every run with the same seed; mid-fight the window shows both lines with their health
// bars and floating numbers.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/PngImage.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// Starts the game as a child process on one scene and judges it from outside: by exit code,
// printed output, the dumped JSON state and, for the windowed run, a screenshot. Fight runs the
// game and gathers the results, and Standing boils the dump down to the sides still alive. One
// test compares two headless runs, the other counts pixels by colour and so needs a display.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr const char* kBattleScene = "3";

struct BattleRun {
  testsupport::ChildResult result;
  json state;
};

// The state stays null when no dump can be opened, and a dump that does not parse gives a
// discarded value instead of throwing, so the tests check the exit code before they read it.
BattleRun Fight(const testsupport::TempDir& dir, std::vector<std::string> extra) {
  const std::string dump = (dir / "battle.json").string();
  std::vector<std::string> args{"--scene", kBattleScene, "--save-dir", dir.path().string(), "--dump-state", dump};
  args.insert(args.end(), extra.begin(), extra.end());
  BattleRun run{testsupport::RunGame(args), json()};
  std::ifstream in(dump);
  if (in) run.state = json::parse(in, nullptr, false);
  return run;
}

// Living soldiers by team.
std::map<std::string, int> Standing(const json& state) {
  // A team with nobody alive gets no entry, so the map's size is the number of sides still
  // standing.
  std::map<std::string, int> out;
  for (const json& s : state["soldiers"])
    if (s["state"] != "Dead") ++out[s["team"].get<std::string>()];
  return out;
}

TEST(BattleRun, TwentyAgainstTwentyEndWithOneSideBeatenTheSameWayOnEveryRun) {
  // Separate directories keep the second run from starting on the progress the first one saved.
  testsupport::TempDir first, second;
  const BattleRun a = Fight(first, {"--headless", "--seconds", "60", "--seed", "7"});
  ASSERT_EQ(a.result.exitCode, 0) << a.result.output;
  const std::map<std::string, int> standing = Standing(a.state);
  ASSERT_EQ(standing.size(), 1u) << a.state["soldiers"].dump();
  EXPECT_GT(standing.begin()->second, 0);
  EXPECT_NE(a.result.output.find("battle over: "), std::string::npos) << a.result.output;

  const BattleRun b = Fight(second, {"--headless", "--seconds", "60", "--seed", "7"});
  ASSERT_EQ(b.result.exitCode, 0) << b.result.output;
  EXPECT_EQ(a.state["soldiers"], b.state["soldiers"]);
}

TEST(BattleRun, MidFightTheWindowShowsBothLinesTheirHealthBarsAndFloatingNumbers) {
  testsupport::TempDir dir;
  const auto shot = dir / "battle.png";
  const BattleRun run = Fight(dir, {"--seconds", "8", "--fixed-dt", "0.0166666667", "--width", std::to_string(kWidth),
                                    "--height", std::to_string(kHeight), "--screenshot", shot.string()});
  ASSERT_EQ(run.result.exitCode, 0) << run.result.output;
  // A run that fell back to headless still exits with 0, so only its output tells that there is no
  // picture to read.
  if (run.result.output.find("running headless") != std::string::npos)
    GTEST_SKIP() << "no display here: " << run.result.output;
  const std::map<std::string, int> standing = Standing(run.state);
  // Each count is 0 or 1, so a sum above 1 means both teams have someone alive.
  ASSERT_GT(standing.count("Player") + standing.count("Enemy"), 1u) << "still fighting";
  int numbers = 0;
  for (const json& o : run.state["objects"])
    for (const json& c : o["components"]) numbers += c == "DamagePopup" ? 1 : 0;
  EXPECT_GE(numbers, 3);

  const testsupport::PngImage picture = testsupport::ReadPng(shot);
  ASSERT_FALSE(picture.empty());
  // Below the score line: the player's blue figures on the near half, the enemy's red on the far
  // half, the bars' unlit fills and the numbers' plain white.
  int blue = 0, red = 0, playerBars = 0, enemyBars = 0, white = 0;
  const auto near = [](const unsigned char* p, int r, int g, int b) {
    return std::abs(p[0] - r) < 8 && std::abs(p[1] - g) < 8 && std::abs(p[2] - b) < 8;
  };
  // The top 200 of 960 rows are left out, scaled to the real height: a picture 1920 high starts at
  // row 400.
  for (int y = picture.height * 200 / kHeight; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const unsigned char* p = picture.PixelTopLeft(x, y);
      const int r = p[0], g = p[1], b = p[2];
      if (y > picture.height / 2 && b > r + 60 && b > g + 30) ++blue;
      if (y < picture.height * 3 / 5 && r > g + 80 && r > b + 80) ++red;
      if (near(p, 0x5F, 0xD3, 0x5B)) ++playerBars;
      if (near(p, 0xF0, 0x56, 0x4E)) ++enemyBars;
      if (r == 255 && g == 255 && b == 255) ++white;
    }
  // The limits below are written for 540 by 960; a picture of 1080 by 1920 has four times the
  // pixels and multiplies them by 4.
  const int area = picture.width * picture.height / (kWidth * kHeight);
  EXPECT_GT(blue, 2000 * area);
  EXPECT_GT(red, 2000 * area);
  EXPECT_GT(playerBars, 60 * area);
  EXPECT_GT(enemyBars, 200 * area);
  EXPECT_GT(white, 800 * area);
}

}  // namespace
