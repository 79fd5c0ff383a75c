// The window and the OpenGL renderer together, under a real (or virtual) display: a small scene is
// drawn, saved as a PNG and read back. Skipped where no display can be opened.

#include "engine/platform/Window.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderService.h"
#include "engine/render/MeshRenderer.h"
#include "support/GlWindow.h"
#include "support/PngImage.h"

namespace {

using engine::Vec3;
using engine::Vec4;

// Gives each test an open window, a runtime that draws into it and a folder for its pictures.
// SetUp skips the test when the window cannot be opened, and BuildScene is left to the tests, so
// each decides when the scene exists.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Multisampled even on a software renderer, so that the picture is the resolved one everywhere.
    if (auto why = gl.Open(runtime, {"Harvest Legion test", 270, 480, 4, true}); !why.empty()) GTEST_SKIP() << why;
    // The test's name is part of the path, so two tests of one run do not write into or delete
    // each other's folder.
    dir = std::filesystem::temp_directory_path() /
          ("hl_window_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Sky above, a green ground, a red box straight ahead of a camera looking slightly down.
  engine::MeshRenderer& BuildScene() {
    engine::Object& cam = runtime.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    // From 2 up and 6 back, a 10 degree tilt drops the line of sight by 6 * tan 10, about 1.06, so
    // it passes the box at a height of 0.94. The box's centre at 0.5 lies a little below the
    // middle of the picture.
    cam.transform().SetPosition({0.f, 2.f, -6.f});
    cam.transform().SetEulerAngles({10.f, 0.f, 0.f});
    cam.AddComponent<engine::Camera>();

    auto& ground = runtime.CreateObject("Ground").AddComponent<engine::MeshRenderer>();
    ground.shape = engine::MeshShape::Plane;
    ground.size = {40.f, 1.f, 40.f};
    ground.color = {0.35f, 0.7f, 0.3f, 1.f};

    engine::Object& boxObject = runtime.CreateObject("Box");
    boxObject.transform().SetPosition({0.f, 0.5f, 0.f});
    boxObject.transform().SetEulerAngles({0.f, 30.f, 0.f});
    auto& box = boxObject.AddComponent<engine::MeshRenderer>();
    box.color = {0.85f, 0.15f, 0.12f, 1.f};
    // The ground leaves castShadow alone, so the box accounts for the single shadow the first test
    // counts.
    box.castShadow = true;
    return box;
  }

  engine::Runtime runtime;
  testsupport::GlWindow gl;  // after the runtime: it leaves the runtime first
  std::filesystem::path dir;
};

// A failed ASSERT in here leaves only this helper; the calling test carries on.
void ExpectTheScene(const testsupport::PngImage& png, const engine::Camera& camera, Vec3 boxCenter) {
  ASSERT_EQ(png.width, engine::Screen::width());
  ASSERT_EQ(png.height, engine::Screen::height());
  std::set<std::tuple<int, int, int>> colours;
  // Looks at every 97th pixel, three bytes each, and cuts each channel to 16 levels, so 200 and
  // 207 both count as 12 and small differences mostly merge.
  for (std::size_t i = 0; i + 2 < png.rgb.size(); i += 3 * 97)
    colours.insert({png.rgb[i] / 16, png.rgb[i + 1] / 16, png.rgb[i + 2] / 16});
  EXPECT_GE(colours.size(), 4u) << "the picture is not blank";

  const Vec3 s = camera.WorldToScreenPoint(boxCenter);
  // Screen points and PngImage::At both count y from the bottom, so the point needs no flip.
  const Vec3 box = png.At(static_cast<int>(s.x), static_cast<int>(s.y));
  EXPECT_GT(box.x, 0.3f);
  EXPECT_GT(box.x, 1.8f * box.y) << "red-dominant at the box";
  EXPECT_GT(box.x, 1.8f * box.z) << "red-dominant at the box";

  const Vec3 sky = png.At(png.width / 2, png.height - 3);
  EXPECT_GT(sky.z, sky.x) << "blue sky at the top";
  const Vec3 ground = png.At(png.width / 2, 3);
  EXPECT_GT(ground.y, ground.x) << "green ground at the bottom";
  EXPECT_GT(ground.y, ground.z);
}

TEST_F(WindowTest, DrawsTheSceneAndSavesItAsAPngBeforeOrAfterPresenting) {
  EXPECT_EQ(gl.window->samples(), 4);
  EXPECT_EQ(engine::Screen::width(), gl.window->drawableWidth());
  EXPECT_EQ(engine::Screen::height(), gl.window->drawableHeight());
  // Compares the ratio rather than the size, so a window opened at another size still passes if
  // its shape is kept.
  EXPECT_EQ(static_cast<float>(gl.window->windowHeight()) / gl.window->windowWidth(), 480.f / 270.f) << "portrait kept";
  engine::MeshRenderer& box = BuildScene();
  gl.window->PollEvents({});
  runtime.Tick(1.f / 60.f);
  EXPECT_EQ(gl.renderer->stats().meshes, 2u);
  EXPECT_EQ(gl.renderer->stats().shadows, 1u);

  // The parts of one object share its shadow; another object casts its own.
  auto& lid = runtime.CreateObject("Lid", &box.object()).AddComponent<engine::MeshRenderer>();
  lid.castShadow = true;
  runtime.Tick(1.f / 60.f);
  EXPECT_EQ(gl.renderer->stats().shadows, 1u);
  auto& other = runtime.CreateObject("Other").AddComponent<engine::MeshRenderer>();
  other.castShadow = true;
  other.transform().SetPosition({3.f, 0.5f, 0.f});
  runtime.Tick(1.f / 60.f);
  EXPECT_EQ(gl.renderer->stats().shadows, 2u);
  runtime.Destroy(lid.object());
  runtime.Destroy(other.object());
  runtime.Tick(1.f / 60.f);  // they go at the end of this frame
  // The frame above still had both objects; this one draws without them, so the pictures show the
  // box alone on the ground.
  runtime.Tick(1.f / 60.f);

  const std::string beforePresent = (dir / "before.png").string();
  const auto written = gl.window->SaveScreenshot(beforePresent);
  ASSERT_EQ(written.status, engine::ScreenshotStatus::Written) << written.message;
  ExpectTheScene(testsupport::ReadPng(beforePresent), *engine::Camera::main(), box.transform().position());

  // After a buffer swap OpenGL leaves the back buffer undefined, so the window is told to keep the
  // frame before it is drawn and presented.
  gl.window->SetKeepLastFrame(true);
  runtime.Tick(1.f / 60.f);
  gl.window->Present();
  const std::string afterPresent = (dir / "after.png").string();
  ASSERT_EQ(gl.window->SaveScreenshot(afterPresent).status, engine::ScreenshotStatus::Written);
  ExpectTheScene(testsupport::ReadPng(afterPresent), *engine::Camera::main(), box.transform().position());
}

TEST(WindowMultisampling, SoftwareOpenGLDrawsWithoutItUnlessAskedTo) {
  engine::Runtime runtime;
  testsupport::GlWindow gl;
  // Unlike the fixture, this leaves out the fifth setting, so the 4 samples asked for are dropped
  // on a software renderer.
  if (auto why = gl.Open(runtime, {"Harvest Legion test", 270, 480, 4}); !why.empty()) GTEST_SKIP() << why;
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool software =
      renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
  EXPECT_EQ(gl.window->samples(), software ? 1 : 4) << renderer;
}

TEST_F(WindowTest, AScreenshotToAFolderThatDoesNotExistSaysWhy) {
  BuildScene();
  runtime.Tick(1.f / 60.f);
  // The test's folder exists but its subfolder does not, so the write fails, and the message must
  // name the path.
  const auto result = gl.window->SaveScreenshot((dir / "missing" / "shot.png").string());
  EXPECT_EQ(result.status, engine::ScreenshotStatus::CannotWrite);
  EXPECT_NE(result.message.find("missing"), std::string::npos) << result.message;
}

}  // namespace
