// The character's model drawn in each of its poses, from the game's camera and up close, under a
// real or virtual display (skipped without one). The pictures are written to the folder named by
// HL_CHARACTER_PICTURES, to be looked at, or to a temporary folder that goes with the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderService.h"
#include "engine/render/MeshRenderer.h"
#include "support/CharacterModelFixture.h"
#include "support/GlWindow.h"
#include "support/PngImage.h"

namespace {

using engine::AnimationController;
using engine::Vec3;

struct Pose {
  const char* name;
  std::function<void(engine::Object& model, AnimationController& anim)> set;
};

// Every pose at a telling moment: states are played at a normalized time, so the picture does not
// depend on frame timing.
const std::vector<Pose>& Poses() {
  static const std::vector<Pose> poses{
      {"idle", [](engine::Object&, AnimationController& a) { a.Play("Idle", 0, 0.5f); }},
      {"run_contact", [](engine::Object&, AnimationController& a) { a.SetFloat("Speed", 1.f); a.Play("Run", 0, 0.f); }},
      {"run_other_foot", [](engine::Object&, AnimationController& a) { a.SetFloat("Speed", 1.f); a.Play("Run", 0, 0.5f); }},
      {"swim", [](engine::Object&, AnimationController& a) { a.SetInteger("FootingState", 1); a.Play("Swim", 0, 0.25f); }},
      {"death", [](engine::Object&, AnimationController& a) { a.Play("Death", 0, 1.f); }},
      {"mine_windup", [](engine::Object&, AnimationController& a) { a.SetBool("Mine", true); a.Play("Mine", 1, 0.28f / 0.7f); }},
      {"mine_strike", [](engine::Object&, AnimationController& a) { a.SetBool("Mine", true); a.Play("Mine", 1, 0.4f / 0.7f); }},
      {"hold",
       [](engine::Object& m, AnimationController& a) {
         m.FindChild("Body/ArmR/HandR/DefaultTool")->SetActive(false);  // the tool manager puts it away
         a.SetBool("IsHolding", true);
         a.Play("Hold", 1, 0.f);
       }},
      {"cast", [](engine::Object&, AnimationController& a) { a.Play("Cast", 1, 0.5f); }},
  };
  return poses;
}

class CharacterModelPicturesTest : public testsupport::CharacterModelFixture {
 protected:
  void SetUp() override {
    if (auto why = gl.Open(runtime, {"Harvest Legion character", 540, 960, 4}); !why.empty()) GTEST_SKIP() << why;
    if (const char* keep = std::getenv("HL_CHARACTER_PICTURES"); keep && *keep) {
      out = keep;
      std::filesystem::create_directories(out);
    } else {
      out = pictures.path();
    }
  }

  void Shoot(const std::string& name) {
    runtime.Tick(0.f);
    const auto written = gl.window->SaveScreenshot((out / (name + ".png")).string());
    EXPECT_EQ(written.status, engine::ScreenshotStatus::Written) << written.message;
    gl.window->Present();
  }

  testsupport::GlWindow gl;
  testsupport::TempDir pictures;
  std::filesystem::path out;
  engine::Object* camera = nullptr;
};

// How many pixels of a picture within `radius` pixels of a screen point (origin bottom left) show
// the tunic's blue, lit or in shade.
int TunicPixelsNear(const std::filesystem::path& png, Vec3 screen, int radius) {
  const testsupport::PngImage picture = testsupport::ReadPng(png);
  if (picture.empty()) return -1;
  int count = 0;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const int x = static_cast<int>(screen.x) + dx, y = picture.height - 1 - static_cast<int>(screen.y) - dy;
      if (x < 0 || x >= picture.width || y < 0 || y >= picture.height) continue;
      const unsigned char* p = picture.PixelTopLeft(x, y);
      const float r = p[0] / 255.f, g = p[1] / 255.f, b = p[2] / 255.f;
      if (b > g + 0.15f && b > r + 0.3f) ++count;
    }
  return count;
}

TEST_F(CharacterModelPicturesTest, EveryPoseIsDrawnFromTheGameCameraAndUpClose) {
  engine::Object& ground = runtime.CreateObject("Ground");
  auto& grass = ground.AddComponent<engine::MeshRenderer>();
  grass.shape = engine::MeshShape::Plane;
  grass.size = {60.f, 1.f, 60.f};
  grass.color = {0.42f, 0.76f, 0.29f, 1.f};

  // Three rows of three, 2.4 units apart, around the origin the game camera looks at.
  const auto& poses = Poses();
  std::vector<engine::Object*> models;
  engine::Object* water = nullptr;
  for (std::size_t i = 0; i < poses.size(); ++i) {
    const Vec3 at{(static_cast<float>(i % 3) - 1.f) * 2.4f, 0.f, (1.f - static_cast<float>(i / 3)) * 2.4f};
    engine::Object& model = PlaceModel(at);
    poses[i].set(model, *model.GetComponent<AnimationController>());
    models.push_back(&model);
    if (std::string(poses[i].name) == "swim") {
      water = &runtime.CreateObject("Water");
      water->transform().SetPosition(at + Vec3(0.f, 0.45f, 0.f));
      auto& pool = water->AddComponent<engine::MeshRenderer>();
      pool.shape = engine::MeshShape::Cylinder;
      pool.size = {1.9f, 0.04f, 1.9f};
      pool.color = {0.25f, 0.62f, 0.78f, 1.f};
    }
  }

  ASSERT_NE(water, nullptr);
  camera = &runtime.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  auto& cam = camera->AddComponent<engine::Camera>();
  cam.fieldOfView = 45.f;
  cam.backgroundColor = {0.56f, 0.83f, 0.96f, 1.f};
  camera->transform().SetPosition({0.f, 21.f, -19.f});
  camera->transform().SetEulerAngles({48.f, 0.f, 0.f});
  Shoot("game_view");

  // From the game's distance every figure shows its blue tunic where its body is.
  for (std::size_t i = 0; i < models.size(); ++i) {
    const Vec3 belly = models[i]->FindChild("Body")->transform().TransformPoint({0.f, 0.25f, 0.f});
    EXPECT_GE(TunicPixelsNear(out / "game_view.png", cam.WorldToScreenPoint(belly), 4), 20) << poses[i].name;
  }

  // Up close, alone, from the front and a little to the right, then from its right side.
  for (std::size_t i = 0; i < models.size(); ++i) {
    for (engine::Object* other : models) other->SetActive(other == models[i]);
    water->SetActive(std::string(poses[i].name) == "swim");
    const Vec3 at = models[i]->transform().position();
    camera->transform().SetPosition(at + Vec3(1.6f, 1.9f, 3.4f));
    camera->transform().LookAt(at + Vec3(0.f, 0.85f, 0.f));
    Shoot(std::string(poses[i].name) + "_front");
    camera->transform().SetPosition(at + Vec3(4.f, 1.3f, 0.3f));
    camera->transform().LookAt(at + Vec3(0.f, 0.85f, 0.f));
    Shoot(std::string(poses[i].name) + "_side");
  }
}

}  // namespace
