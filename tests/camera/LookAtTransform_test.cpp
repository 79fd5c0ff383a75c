// An object that keeps facing a published position, upright.

#include "game/camera/LookAtTransform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/FrameworkFixture.h"

namespace {

using engine::Vec3;

using LookAtTransformTest = testsupport::FrameworkFixture;

TEST_F(LookAtTransformTest, FacesTheTargetEveryFrameKeepingWorldUpAsUp) {
  auto& target = CreateAsset<game::ScriptableTransform>("values/player");
  engine::Object& player = CreateObject("Player");
  target.transform.Reset(&player);
  engine::Object& sign = CreateObject("Sign");
  sign.transform().SetPosition({1.f, 0.f, 1.f});
  AddComponent<game::LookAtTransform>(sign, [&](game::LookAtTransform& l) { l.target = &target; });

  // Seen from the sign at (1, 0, 1), the first target lies ten to the side and five up, the second
  // eight back and two down, so the sign must both turn and pitch.
  for (const Vec3 at : {Vec3(11.f, 5.f, 1.f), Vec3(1.f, -2.f, -7.f)}) {
    player.transform().SetPosition(at);
    Frame();
    const Vec3 toTarget = glm::normalize(at - sign.transform().position());
    const Vec3 forward = sign.transform().forward();
    EXPECT_NEAR(glm::dot(forward, toTarget), 1.f, 1e-5f);
    // A level right axis means no roll, but an upside-down sign would pass that too, so up is
    // checked as well.
    EXPECT_NEAR(sign.transform().right().y, 0.f, 1e-5f);
    EXPECT_GT(sign.transform().up().y, 0.f);
  }
}

}  // namespace
