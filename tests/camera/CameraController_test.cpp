// The camera rig: a damped follow at the offset measured from its target, zoom along its viewing
// axis, and timed zooms that hand back to the normal distance.

#include "game/camera/CameraController.h"

#include <gtest/gtest.h>

#include "camera/CameraRigFixture.h"

namespace {

using engine::Vec3;

class CameraControllerTest : public cameratest::CameraRigFixture {
 protected:
  game::CameraController& rig = BuildRig(false);
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraControllerTest, TakesItsViewingAxisAndCameraAtCreation) {
  ExpectNear(rig.CamFaceDirection, -kRigArm);
  EXPECT_EQ(rig.MainCam.get(), cameraObject.GetComponent<engine::Camera>());
  EXPECT_EQ(game::CameraController::Instance.get(), &rig);
  EXPECT_EQ(rig.ZoomAmount, 1.f);

  DestroyNow(rigObject);
  EXPECT_FALSE(game::CameraController::Instance);
}

TEST_F(CameraControllerTest, ZoomMovesTheGoalAlongTheViewingAxis) {
  struct Case {
    float zoom;
    Vec3 goal;
  };
  const Vec3 look{4.f, 0.f, 2.f};
  rig.SetPositionFunc([] { return Vec3(0.f); }, true);
  rig.SetPositionFunc([look] { return look; });
  for (const Case& c : {Case{1.f, look + Vec3(0, 10, -10)}, Case{0.5f, look + Vec3(0, 5, -5)},
                        Case{1.3f, look + Vec3(0, 13, -13)}, Case{0.f, look}}) {
    rig.SetZoomAmount(c.zoom);
    ExpectNear(rig.GoalPosition(), c.goal);
  }
}

TEST_F(CameraControllerTest, FollowsNothingUntilGivenALookPointThenSettlesAtTheMeasuredOffset) {
  Frames(30);
  ExpectNear(rigObject.transform().position(), kRigArm);

  // The rig keeps the offset it had when the target was set, wherever the target then goes.
  Vec3 player{2.f, 0.f, 1.f};
  rig.SetPositionFunc([&player] { return player; }, true);
  ExpectNear(rig.StartOffset, kRigArm - Vec3(2.f, 0.f, 1.f));
  player = {12.f, 0.f, -4.f};
  Seconds(0.1f);
  const float midway = rig.distanceFromTarget();
  Seconds(3.f);

  EXPECT_GT(midway, 1.f);
  ExpectNear(rigObject.transform().position(), player + rig.StartOffset, 1e-3f);
}

TEST_F(CameraControllerTest, DistanceFromTargetIsSquaredAndIgnoresHeight) {
  struct Case {
    Vec3 rigFromGoal;
    float distance;
  };
  rig.SetPositionFunc([] { return Vec3(0.f); }, true);
  for (const Case& c : {Case{{0.f, 7.f, 0.f}, 0.f}, Case{{3.f, 7.f, 4.f}, 25.f}, Case{{-3.f, 0.f, 0.f}, 9.f}}) {
    rigObject.transform().SetPosition(rig.GoalPosition() + c.rigFromGoal);
    EXPECT_NEAR(rig.distanceFromTarget(), c.distance, 1e-3f);
  }
}

// The second zoom comes 1 s after the first; only its own reset time counts.
TEST_F(CameraControllerTest, ANewerTimedZoomReplacesTheResetTimeOfAnOlderOne) {
  struct Case {
    float firstDuration, secondDuration, backAt;
  };
  for (const Case& c : {Case{3.f, 2.f, 3.f}, Case{2.f, 3.f, 4.f}}) {
    SCOPED_TRACE(c.firstDuration);
    rig.SetZoomAmount(0.8f, c.firstDuration);
    Seconds(1.f);
    rig.SetZoomAmount(0.6f, c.secondDuration);
    Seconds(c.backAt - 1.1f);
    EXPECT_EQ(rig.ZoomAmount, 0.6f);
    Seconds(0.2f);
    EXPECT_EQ(rig.ZoomAmount, 1.f);
  }
}

TEST_F(CameraControllerTest, AZoomWithoutDurationStaysUntilReset) {
  rig.SetZoomAmount(0.5f);
  Seconds(10.f);
  EXPECT_EQ(rig.ZoomAmount, 0.5f);
  rig.ResetZoom();
  EXPECT_EQ(rig.ZoomAmount, 1.f);
}

}  // namespace
