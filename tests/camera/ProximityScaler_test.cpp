// An object that grows while the player stands in a box on the ground around a centre point.

#include "game/camera/ProximityScaler.h"

#include <gtest/gtest.h>

#include "engine/assets/ClassRegistry.h"
#include "game/camera/CameraClassList.h"
#include "support/FrameworkFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class ProximityScalerTest : public testsupport::FrameworkFixture {
 protected:
  // The centre lies away from the origin, so a box measured from the world origin would give wrong
  // answers here.
  static inline const Vec3 kCenter{5.f, 0.f, 5.f};

  ProximityScalerTest() {
    center.transform().SetPosition(kCenter);
    player.transform().SetPosition(Vec3(50.f, 0.f, 50.f));
    playerRef.transform.Reset(&player);
  }

  game::ProximityScaler& AddScaler(Vec2 offset) {
    return AddComponent<game::ProximityScaler>(sign, [&](game::ProximityScaler& s) {
      s.CenterPoint = &center;
      s.playerRef = &playerRef;
      // These are full sizes: with no offset the box reaches 2 to each side in x and 1 in z.
      s.BoxSize = {4.f, 2.f};
      s.Offset = offset;
      s.SizeIncreaseAmount = 0.5f;
      s.LerpPower = 6.f;
    });
  }
  float Size() const { return sign.transform().localScale().x; }

  game::ScriptableTransform& playerRef = CreateAsset<game::ScriptableTransform>("values/player");
  engine::Object& center = CreateObject("Center");
  engine::Object& player = CreateObject("Player");
  engine::Object& sign = CreateObject("Sign");
};

TEST_F(ProximityScalerTest, ThePlayerIsInsideOnlyStrictlyWithinTheBoxWhateverItsHeight) {
  struct Case {
    Vec2 offset;
    Vec3 playerFromCenter;
    bool inside;
  };
  // The offset shifts the box in x and z. An x offset of 1 makes the span -1 to 3, so 2.9 is
  // inside and -1.1 is not. An offset of -2 in its second part makes the z span -3 to -1, which
  // holds -2.9.
  const Case cases[] = {
      {{0.f, 0.f}, {1.9f, 0.f, 0.f}, true},   {{0.f, 0.f}, {2.0f, 0.f, 0.f}, false},
      {{0.f, 0.f}, {-1.9f, 0.f, 0.f}, true},  {{0.f, 0.f}, {0.f, 0.f, 0.9f}, true},
      {{0.f, 0.f}, {0.f, 0.f, -1.0f}, false}, {{0.f, 0.f}, {1.9f, 40.f, 0.9f}, true},
      {{1.f, 0.f}, {2.9f, 0.f, 0.f}, true},   {{1.f, 0.f}, {-1.1f, 0.f, 0.f}, false},
      {{0.f, -2.f}, {0.f, 0.f, -2.9f}, true},
  };
  game::ProximityScaler& scaler = AddScaler({0.f, 0.f});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.playerFromCenter.x << ", " << c.playerFromCenter.z);
    scaler.Offset = c.offset;
    player.transform().SetPosition(kCenter + c.playerFromCenter);
    // One scaler goes through all the cases, so a second must be enough to reach the exact end
    // size from whatever the last case left, growing or shrinking.
    Seconds(1.f);
    EXPECT_EQ(Size(), c.inside ? 1.5f : 1.f);
  }
}

TEST_F(ProximityScalerTest, GrowsGraduallyLandsExactlyAndShrinksBackWhenThePlayerLeaves) {
  AddScaler({0.f, 0.f});
  player.transform().SetPosition(kCenter);
  Frame();
  // LerpPower 6 at 60 frames a second covers 0.1 of the way, so the size goes from 1 to 1.05.
  EXPECT_NEAR(Size(), 1.f + 0.5f * 0.1f, 1e-4f) << "a frame covers LerpPower x frame time of the way";
  Seconds(1.f);
  EXPECT_EQ(sign.transform().localScale(), Vec3(1.5f));

  // Three units is past the half width of 2, so the player is now outside.
  player.transform().SetPosition(kCenter + Vec3(3.f, 0.f, 0.f));
  Frame();
  EXPECT_GT(Size(), 1.f);
  Seconds(1.f);
  EXPECT_EQ(sign.transform().localScale(), Vec3(1.f));
}

TEST_F(ProximityScalerTest, ResetSizeFromTheSceneGoesBackToTheStartSizeAtOnce) {
  game::RegisterCameraClasses(engine::ClassRegistry::Global());
  // Set before the scaler is added, so 2 is the start size. The increase is added and not
  // multiplied: 2 + 0.5 gives 2.5.
  sign.transform().SetLocalScale(Vec3(2.f));
  game::ProximityScaler& scaler = AddScaler({0.f, 0.f});
  player.transform().SetPosition(kCenter);
  Seconds(1.f);
  ASSERT_EQ(Size(), 2.5f);

  ASSERT_TRUE(engine::CallOperation(scaler, "ResetSize"));
  // No frame runs after the call and the player is still in the box, so this size comes from the
  // reset alone.
  EXPECT_EQ(sign.transform().localScale(), Vec3(2.f));
}

}  // namespace
