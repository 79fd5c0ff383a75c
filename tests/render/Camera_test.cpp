// Camera projections between world, viewport and screen.

#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"

namespace {

TEST(Camera, ProjectionsRoundTripAndPutTheViewCentreInTheMiddle) {
  engine::Screen::SetSize(540, 960);
  engine::Runtime runtime;
  engine::Object& o = runtime.CreateObject("Camera");
  o.SetTag("MainCamera");
  o.transform().SetPosition({0, 10, -10});
  o.transform().SetEulerAngles({45, 0, 0});
  auto& cam = o.AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(), &cam);

  // A point straight ahead lands in the middle of the screen, at its distance.
  const engine::Vec3 ahead = o.transform().position() + o.transform().forward() * 7.f;
  const engine::Vec3 s = cam.WorldToScreenPoint(ahead);
  EXPECT_NEAR(s.x, 270.f, 1e-3f);
  EXPECT_NEAR(s.y, 480.f, 1e-3f);
  EXPECT_NEAR(s.z, 7.f, 1e-4f);

  // Right in the world is right on the screen, and up is up.
  EXPECT_GT(cam.WorldToScreenPoint(ahead + engine::Vec3(1, 0, 0)).x, s.x);
  EXPECT_GT(cam.WorldToScreenPoint(ahead + o.transform().up()).y, s.y);

  for (engine::Vec3 p : {engine::Vec3(3, 0, 2), engine::Vec3(-4, 1, 8), engine::Vec3(0, 0, 0)}) {
    const engine::Vec3 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p));
    EXPECT_NEAR(glm::distance(back, p), 0.f, 1e-3f);
  }
  const engine::Ray ray = cam.ScreenPointToRay({270.f, 480.f});
  EXPECT_NEAR(glm::distance(ray.direction, o.transform().forward()), 0.f, 1e-4f);
  engine::Screen::SetSize(1080, 1920);
}

}  // namespace
