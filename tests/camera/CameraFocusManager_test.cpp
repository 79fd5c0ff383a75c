// Temporary camera focus: the camera glides to a point, the player's input is cut off, a callback
// runs on arrival, control comes back after the focus time, and requests wait for open panels.

#include "game/camera/CameraFocusManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "camera/CameraRigFixture.h"

namespace {

using engine::Vec3;
using game::CameraFocusManager;

// Sends focus requests to the focus manager and checks the rig's goal and follow speed, the
// player's plugs and the callbacks. The fixture builds rig and player and then runs a frame, so
// the manager has started before a test asks for anything. A request that can run takes the camera
// and unplugs the player at once, and its end reverses both; one made while a panel is open waits
// until after the close. The plugs list records the changes in order, so comparing it also catches
// a repeated one.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraFocusManagerTest : public cameratest::CameraRigFixture {
 protected:
  CameraFocusManagerTest() { Frame(); }  // the manager's first frame

  game::CameraController& rig = BuildRig();
  cameratest::FakeCameraTarget& player = AddPlayer(Vec3(0.f));
};

TEST_F(CameraFocusManagerTest, AFocusCutsThePlayerOffAndGivesTheCameraBackAfterItsDuration) {
  const Vec3 point{20.f, 0.f, 8.f};
  CameraFocusManager::SetTemporaryFocus(point);

  EXPECT_EQ(player.plugs, std::vector<bool>{false});
  EXPECT_FLOAT_EQ(rig.FollowSpeed, kFollowSpeed * 2.5f);
  ExpectNear(rig.GoalPosition(), point + kRigArm);
  // No duration was given, so the default applies: the focus still holds at 1.9 s and is over at
  // 2.1 s.
  Seconds(1.9f);
  EXPECT_EQ(player.plugs, std::vector<bool>{false});

  Seconds(0.2f);
  EXPECT_EQ(player.plugs, (std::vector<bool>{false, true}));
  EXPECT_FLOAT_EQ(rig.FollowSpeed, kFollowSpeed);
  ExpectNear(rig.GoalPosition(), kRigArm);
}

TEST_F(CameraFocusManagerTest, AFocusOnAMovingObjectFollowsItWithTheOffset) {
  engine::Object& cart = CreateObject("Cart");
  cart.transform().SetPosition({10.f, 0.f, 0.f});
  CameraFocusManager::SetTemporaryFocus(cart.transform(), {}, 5.f, 0.2f, Vec3(0.f, 2.f, 0.f), 1.f);

  cart.transform().SetPosition({12.f, 0.f, 5.f});
  // Shorter than the 5 s focus, so the goal is read while it still holds: the cart's new place
  // (12, 0, 5) raised by the offset of 2, plus the rig's arm.
  Seconds(3.f);

  ExpectNear(rig.GoalPosition(), Vec3(12.f, 2.f, 5.f) + kRigArm);
  ExpectNear(rigObject.transform().position(), rig.GoalPosition(), 1e-2f);
}

TEST_F(CameraFocusManagerTest, DisablingAFocusEndsItNowAndCancelsItsScheduledEnd) {
  CameraFocusManager::SetTemporaryFocus(Vec3(20.f, 0.f, 0.f), {}, 2.f);
  Seconds(0.5f);
  CameraFocusManager::DisableTempFocus();
  EXPECT_EQ(player.plugs, (std::vector<bool>{false, true}));

  // Runs past the 2 s at which the focus would have ended by itself; a scheduled end left in place
  // would show as a further entry in plugs.
  Seconds(3.f);
  EXPECT_EQ(player.plugs, (std::vector<bool>{false, true}));
}

// The callback waits for the rig's goal to come within sqrt(20) horizontally: a near point is
// reached at once; a far one is not reached in 0.1 s, so the callback stays pending past the end of
// the focus and runs once the camera is back near its goal at the player.
TEST_F(CameraFocusManagerTest, TheCallbackRunsOnceWhenTheCameraComesWithinReachOfItsGoal) {
  struct Case {
    Vec3 point;
    float duration;
    bool calledDuringFocus;
  };
  // The distance compared is squared: 4 away gives 16, which is under 20, while 30 away gives 900.
  for (const Case& c : {Case{{4.f, 0.f, 0.f}, 2.f, true}, Case{{30.f, 0.f, 0.f}, 0.1f, false}}) {
    SCOPED_TRACE(c.point.x);
    int calls = 0;
    CameraFocusManager::SetTemporaryFocus(c.point, [&] { ++calls; }, c.duration);
    Frame();
    EXPECT_EQ(calls, c.calledDuringFocus ? 1 : 0);

    // The wait passes the end of the focus, which lets the far case run its pending callback and
    // leaves no focus active when the next case starts.
    Seconds(c.duration + 0.5f);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(CameraFocusManagerTest, ARequestWhileAPanelIsOpenRunsAfterThePanelsCloseWithTheDefaults) {
  testsupport::RecordingPanel& shop = CreatePanel("Shop");
  Frame();
  shop.Show();
  int calls = 0;
  // Adds 10 where the newer request adds 1, so a final count of 1 shows that this one was dropped
  // and the other ran once.
  CameraFocusManager::SetTemporaryFocus(Vec3(30.f, 0.f, 0.f), [&] { calls += 10; });
  // A newer postponed request replaces the older one.
  CameraFocusManager::SetTemporaryFocus(Vec3(4.f, 0.f, 0.f), [&] { ++calls; }, 2.f, 0.2f, Vec3(0.f, 2.f, 0.f), 3.f);
  Seconds(1.f);
  EXPECT_TRUE(player.plugs.empty());

  shop.Hide();
  // A postponed request does not start with the close itself: nothing has happened after 0.15 s,
  // and by 0.25 s it is running.
  Seconds(0.15f);
  EXPECT_TRUE(player.plugs.empty());
  Seconds(0.1f);

  EXPECT_EQ(player.plugs, std::vector<bool>{false});
  // The goal lacks the offset of 2 and the speed factor is the default 2.5, so the postponed
  // request kept its point and callback but not these arguments.
  ExpectNear(rig.GoalPosition(), Vec3(4.f, 0.f, 0.f) + kRigArm);
  EXPECT_FLOAT_EQ(rig.FollowSpeed, kFollowSpeed * 2.5f);
  EXPECT_EQ(calls, 1);
}

TEST_F(CameraFocusManagerTest, AFocusThatRunsWhileARequestWaitsForItsDelayDropsTheWaitingOne) {
  testsupport::RecordingPanel& shop = CreatePanel("Shop");
  Frame();
  shop.Show();
  bool waitingRan = false;
  CameraFocusManager::SetTemporaryFocus(Vec3(30.f, 0.f, 0.f), [&] { waitingRan = true; });
  shop.Hide();
  CameraFocusManager::SetTemporaryFocus(Vec3(-8.f, 0.f, 0.f));
  // Longer than the delay after a panel closes, so the waiting request would have run by now had
  // it been kept.
  Seconds(0.5f);

  ExpectNear(rig.GoalPosition(), Vec3(-8.f, 0.f, 0.f) + kRigArm);
  EXPECT_EQ(player.plugs, std::vector<bool>{false});
  EXPECT_FALSE(waitingRan);
}

TEST_F(CameraFocusManagerTest, WithThePlayerGoneTheCameraHoldsStillBetweenFocusMoves) {
  Frame();
  DestroyNow(player.object());
  Frames(10);
  const Vec3 rest = rigObject.transform().position();

  CameraFocusManager::SetTemporaryFocus(Vec3(8.f, 0.f, 0.f), {}, 0.5f);
  // The focus lasts 0.5 s, so this position is taken after its end, when there is no player to
  // glide back to. The camera must then stay exactly there for the next second.
  Seconds(1.f);
  const Vec3 afterFocus = rigObject.transform().position();
  Seconds(1.f);

  EXPECT_NE(afterFocus, rest);
  EXPECT_EQ(rigObject.transform().position(), afterFocus);
}

TEST_F(CameraFocusManagerTest, ASecondManagerRemovesItselfAndTheInstanceEndsWithTheFirst) {
  CameraFocusManager* first = CameraFocusManager::Instance.get();
  engine::Object& other = CreateObject("OtherRig");
  AddComponent<CameraFocusManager>(other);
  // The second manager is gone from its object once this frame has run, while the object itself
  // stays.
  Frame();
  EXPECT_EQ(CameraFocusManager::Instance.get(), first);
  EXPECT_EQ(other.GetComponent<CameraFocusManager>(), nullptr);

  DestroyNow(rigObject);
  EXPECT_FALSE(CameraFocusManager::Instance);
}

using CameraWithoutFocusManagerTest = cameratest::CameraRigFixture;

TEST_F(CameraWithoutFocusManagerTest, AFocusRequestRunsItsCallbackAtOnce) {
  game::CameraController& rig = BuildRig(false);
  engine::Object& cart = CreateObject("Cart");
  int calls = 0;
  CameraFocusManager::SetTemporaryFocus(Vec3(5.f, 0.f, 0.f), [&] { ++calls; });
  CameraFocusManager::SetTemporaryFocus(cart.transform(), [&] { ++calls; });
  // Without a callback there is nothing to run, so this request and the disabling after it leave
  // the count at 2.
  CameraFocusManager::SetTemporaryFocus(Vec3(5.f, 0.f, 0.f));
  CameraFocusManager::DisableTempFocus();
  EXPECT_EQ(calls, 2);
  // With no manager to pass the request on, the rig is never given a point to follow.
  EXPECT_FALSE(rig.PosFunc);
}

}  // namespace
