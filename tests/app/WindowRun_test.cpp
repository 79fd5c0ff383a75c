// The game in a window (under a virtual display): the first world is drawn with its start screen,
// and a headless run of the same frames behaves the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "support/ChildProcess.h"
#include "support/PngImage.h"

using nlohmann::json;
using testsupport::RunGame;
using testsupport::TempDir;

namespace {

// The tests give picture positions in this 540 by 960 frame and scale them to the size of the PNG
// that was actually written.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Parses with exceptions on, so a missing or broken file ends the test here instead of passing on
// an unusable value.
json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// Returns the first object of that name as a pointer into scene, which must outlive it, or nullptr
// if there is none.
const json* FindObject(const json& scene, const std::string& name) {
  for (const json& o : scene["objects"])
    if (o.value("name", "") == name) return &o;
  return nullptr;
}

engine::Vec3 Vec(const json& j) { return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}; }

// Where the game's camera showed a world point, in pixels from the top left of the picture: its
// position as the run's state dump left it, its angle and lens from the camera rig's template.
engine::Vec2 PictureSpot(const json& dump, engine::Vec3 world) {
  const json* cam = FindObject(dump, "Main Camera");
  EXPECT_NE(cam, nullptr);
  const json rig = ReadJson(std::filesystem::path(HL_CONTENT_DIR) / "templates" / "camera" / "CameraRig.json");
  // The lens is the first child of the rig's first child. Indexing const JSON is not checked, so a
  // change in the template's nesting has to be followed here.
  const json& lens = rig["children"][0]["children"][0];
  engine::Runtime runtime;
  engine::Object& o = runtime.CreateObject("Camera");
  // The check above does not stop the helper, so a missing camera falls back to the origin instead
  // of being dereferenced.
  o.transform().SetPosition(cam ? Vec((*cam)["position"]) : engine::Vec3(0.f));
  o.transform().SetEulerAngles(Vec(lens["rotation"]));
  auto& camera = o.AddComponent<engine::Camera>();
  for (const json& c : lens["components"])
    if (c["class"] == "Camera") camera.fieldOfView = c["fields"].value("fieldOfView", 60.f);
  // The screen size is shared by the whole process. It is set to the picture's size for the
  // projection, then to 1080 by 1920 so that later code does not inherit the small one.
  engine::Screen::SetSize(kWidth, kHeight);
  const engine::Vec3 s = camera.WorldToScreenPoint(world);
  engine::Screen::SetSize(1080, 1920);
  // Screen y counts up from the bottom and picture y down from the top: with a height of 960, a
  // point at 700 lands on row 260.
  return {s.x, static_cast<float>(kHeight) - s.y};
}

// Sixty frames of a fixed 1/60 s make one simulated second however fast the machine is, which lets
// two runs be compared. An empty shot leaves out the screenshot.
std::vector<std::string> GameArgs(const TempDir& save, bool headless, const std::string& dump, const std::string& shot) {
  std::vector<std::string> args{"--scene", "2", "--frames", "60", "--fixed-dt", "0.0166666667",
                                "--width", std::to_string(kWidth), "--height", std::to_string(kHeight),
                                "--save-dir", save.path().string(), "--dump-state", dump};
  if (headless) args.push_back("--headless");
  if (!shot.empty()) args.insert(args.end(), {"--screenshot", shot});
  return args;
}

}  // namespace

TEST(WindowRun, TheFirstWorldIsDrawnWithItsObjectsAndTheStartScreen) {
  TempDir save, out;
  const auto shot = out / "shot.png";
  auto run = RunGame(GameArgs(save, false, (out / "w.json").string(), shot.string()));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Without a display the game still exits with 0 but reports that it runs headless. The test has
  // to skip before it reads the picture.
  if (run.output.find("running headless") != std::string::npos) GTEST_SKIP() << "no display here: " << run.output;

  const testsupport::PngImage picture = testsupport::ReadPng(shot);
  ASSERT_FALSE(picture.empty()) << "no picture at " << shot;
  const int w = picture.width, h = picture.height;
  ASSERT_GT(w, 0);
  // Scales a position in the 540 by 960 frame to the picture, so x = 270 reads column 540 of one
  // 1080 wide. Clamping keeps a spot projected outside the picture from reading past its edge.
  auto at = [&](int x, int y) {
    x = std::clamp(x * w / kWidth, 0, w - 1);
    y = std::clamp(y * h / kHeight, 0, h - 1);
    const unsigned char* p = picture.PixelTopLeft(x, y);
    return std::array<int, 3>{p[0], p[1], p[2]};
  };

  // Not blank: many different colours.
  std::set<int> colours;
  for (int y = 0; y < kHeight; y += 16)
    for (int x = 0; x < kWidth; x += 16) {
      const auto c = at(x, y);
      // Each channel is cut to 16 steps and packed into four bits, so slight shading does not
      // count as a new colour: (200, 100, 50) becomes 12, 6, 3, or 0xC63.
      colours.insert((c[0] / 16) << 8 | (c[1] / 16) << 4 | (c[2] / 16));
    }
  EXPECT_GT(colours.size(), 12u);

  // The wheat patch shows golden where the camera projects its middle; the island around it green.
  const json dump = ReadJson(out / "w.json");
  const json* wheat = FindObject(dump, "Wheat");
  ASSERT_NE(wheat, nullptr);
  const engine::Vec2 spot = PictureSpot(dump, Vec((*wheat)["position"]) + engine::Vec3(0, 0.3f, 0));
  const auto gold = at(static_cast<int>(spot.x), static_cast<int>(spot.y));
  // Gold means red and green both well above blue; a grey or blue pixel fails.
  EXPECT_GT(gold[0], gold[2] + 40) << "at " << spot.x << "," << spot.y;
  EXPECT_GT(gold[1], gold[2] + 40) << "at " << spot.x << "," << spot.y;
}

TEST(WindowRun, MidHarvestTheCarriedRowShowsItsFirstSlot) {
  TempDir save, out;
  const auto shot = out / "harvest.png";
  auto run = RunGame({"--seconds", "5.3", "--fixed-dt", "0.0166666667", "--width", std::to_string(kWidth), "--height",
                      std::to_string(kHeight), "--save-dir", save.path().string(), "--input",
                      std::string(HL_TEST_DATA_DIR) + "/app/input/walk_to_tree_and_let_go.ndjson", "--dump-state",
                      (out / "h.json").string(), "--screenshot", shot.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  if (run.output.find("running headless") != std::string::npos) GTEST_SKIP() << "no display here: " << run.output;
  const json dump = ReadJson(out / "h.json");
  // The slot is expected only once Wood is carried. Checking the dump first separates a harvest
  // that failed from a slot that was not drawn.
  ASSERT_GE(dump["inventories"]["items/PlayerInventory"]["items"].value("Wood", 0), 1);

  const testsupport::PngImage picture = testsupport::ReadPng(shot);
  ASSERT_FALSE(picture.empty()) << "no picture at " << shot;
  // The first slot of the row sits under the cash counter, in the top left corner: its dark panel
  // covers the grass there once Wood is carried.
  const int x = 57 * picture.width / kWidth, y = 150 * picture.height / kHeight;
  // The spot is (57, 150) in the 540 by 960 frame, which is (114, 300) in a picture twice that
  // size.
  const unsigned char* p = picture.PixelTopLeft(x, y);
  EXPECT_LT(p[1], 140) << "grass-green at the slot: " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
  // On grass green outweighs blue, so blue at least equal to green rules out a patch of grass that
  // is merely dark.
  EXPECT_GE(p[2], p[1]) << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
}

TEST(WindowRun, AHeadlessRunOfTheSameFramesEndsInTheSameState) {
  // Each run has its own save folder; with a shared one the second would start from the first
  // one's progress.
  TempDir saveA, saveB, out;
  auto windowed = RunGame(GameArgs(saveA, false, (out / "w.json").string(), ""));
  ASSERT_EQ(windowed.exitCode, 0) << windowed.output;
  if (windowed.output.find("running headless") != std::string::npos) GTEST_SKIP() << "no display here";
  auto headless = RunGame(GameArgs(saveB, true, (out / "h.json").string(), ""));
  ASSERT_EQ(headless.exitCode, 0) << headless.output;
  json a = ReadJson(out / "w.json"), b = ReadJson(out / "h.json");
  // These two preferences are dropped from both dumps. All the rest, positions included, has to
  // match exactly.
  for (json* d : {&a, &b})
    for (const char* key : {"firstOpen_date", "QuitTime_"}) (*d)["prefs"].erase(key);
  EXPECT_EQ(a, b);
}
