// The floating joystick: dead zone, maximum radius, directions, free move and presses the
// interface takes.

#include "game/player/InputManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/UiFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct DragCall {
  Vec3 direction;
  float strength;
};

// A 1080 × 1920 screen with a dead zone of 54 px (0.05) and a maximum radius of 216 px (0.2).
class InputManagerTest : public testsupport::UiFixture {
 protected:
  static constexpr float kDeadZone = 54.f;
  static constexpr float kMaxRadius = 216.f;

  game::InputManager& MakeManager(bool freeMove = false, bool distanceSensitive = true) {
    engine::Runtime::Batch batch(runtime);  // the values are content: in place before creation
    auto& m = runtime.CreateObject("InputManager").AddComponent<game::InputManager>();
    m._dragMin = 0.05f;
    m._dragMax = 0.2f;
    m._freeMove = freeMove;
    m._distanceSensitive = distanceSensitive;
    m._handleFollowSpeed = 6.f;  // a tenth of the way per 1/60 s frame
    connections += m.OnTouchEvent.Add([this](bool down) { touches.push_back(down); });
    connections += m.OnDragEvent.Add([this](Vec3 d, float s) { drags.push_back({d, s}); });
    return m;
  }

  std::vector<bool> touches;
  std::vector<DragCall> drags;
  engine::ConnectionSet connections;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(InputManagerTest, TheRadiiAreFractionsOfTheShorterScreenSideInEitherOrientation) {
  for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
    testsupport::ScreenSize size{w, h};
    const auto& m = MakeManager();
    EXPECT_FLOAT_EQ(m._minDragRadius, 1080.f * 0.05f) << w << "x" << h;
    EXPECT_FLOAT_EQ(m._maxDragRadius, 1080.f * 0.2f) << w << "x" << h;
  }
}

TEST_F(InputManagerTest, DragsStartBeyondTheDeadZoneAndKeepComingUntilRelease) {
  const auto& m = MakeManager();
  Press({500, 500});
  EXPECT_EQ(touches, std::vector<bool>{true});
  ExpectNear(m.CenterPos, {500, 500, 0});

  Drag({530, 500});  // inside the dead zone
  EXPECT_TRUE(drags.empty());
  EXPECT_FALSE(m.IsDragging);

  Drag({600, 500});
  ASSERT_EQ(drags.size(), 1u);
  EXPECT_TRUE(m.IsDragging);
  EXPECT_NEAR(drags.back().strength, 100.f / kMaxRadius, 1e-5f);

  Drag({510, 500});  // back inside the dead zone: still dragging
  ASSERT_EQ(drags.size(), 2u);
  EXPECT_NEAR(drags.back().strength, 10.f / kMaxRadius, 1e-5f);

  Drag({500, 500});  // on the centre: the previous direction stays
  ASSERT_EQ(drags.size(), 3u);
  ExpectNear(drags.back().direction, {1, 0, 0});
  EXPECT_FLOAT_EQ(drags.back().strength, 0.f);

  Frame();  // held still: an event every frame
  EXPECT_EQ(drags.size(), 4u);

  Release({500, 500});
  EXPECT_EQ(touches, (std::vector<bool>{true, false}));
  EXPECT_FALSE(m.IsDragging);
  Frame();
  EXPECT_EQ(drags.size(), 4u);
}

TEST_F(InputManagerTest, ScreenDirectionsMapOntoTheGroundPlane) {
  struct Case {
    Vec2 to;
    Vec3 direction;
  };
  const auto& m = MakeManager();
  for (const Case& c : {Case{{500, 700}, {0, 0, 1}}, Case{{700, 500}, {1, 0, 0}}, Case{{500, 300}, {0, 0, -1}},
                        Case{{600, 600}, {0.70710678f, 0, 0.70710678f}}}) {
    Press({500, 500});
    Drag(c.to);
    ASSERT_FALSE(drags.empty());
    ExpectNear(drags.back().direction, c.direction);
    Release(c.to);
  }
  EXPECT_FALSE(m._isTouching);
}

TEST_F(InputManagerTest, BeyondTheMaximumRadiusTheStrengthIsOneAndOnlyAFreeCentreFollows) {
  for (bool freeMove : {false, true}) {
    const auto& m = MakeManager(freeMove);
    drags.clear();
    Press({500, 500});
    Drag({500 + kMaxRadius + 100.f, 500});
    ASSERT_FALSE(drags.empty());
    EXPECT_FLOAT_EQ(drags.back().strength, 1.f);
    // The point R behind the finger is 600; a free centre covers a tenth of the way there per frame.
    EXPECT_NEAR(m.CenterPos.x, freeMove ? 510.f : 500.f, 1e-3f) << freeMove;
    Release({500, 500});
    runtime.Destroy(m.object());
    connections.DisconnectAll();
    Frame();
  }
}

TEST_F(InputManagerTest, WithoutDistanceSensitivityEveryDragHasFullStrength) {
  MakeManager(false, false);
  Press({500, 500});
  Drag({560, 500});
  ASSERT_EQ(drags.size(), 1u);
  EXPECT_FLOAT_EQ(drags.back().strength, 1.f);
}

TEST_F(InputManagerTest, APressOnAnInterfaceButtonIsIgnoredIncludingItsRelease) {
  engine::Canvas& canvas = CreateCanvas();
  engine::RectTransform& rt = CreateElement(canvas.object(), "Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
  rt.object().AddComponent<engine::Image>();
  rt.object().AddComponent<engine::Button>();
  const auto& m = MakeManager();
  Press({540, 960});
  Drag({540, 1300});
  Release({540, 1300});
  EXPECT_TRUE(touches.empty());
  EXPECT_TRUE(drags.empty());
  EXPECT_FALSE(m._isTouching);
  EXPECT_FALSE(m.IsDragging);

  Press({540, 1300});  // off the button: the joystick's
  EXPECT_EQ(touches, std::vector<bool>{true});
}

}  // namespace
