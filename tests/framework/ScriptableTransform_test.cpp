// Published transforms: the registered object's world position plus the asset's offset.

#include "game/framework/ScriptableTransform.h"

#include <gtest/gtest.h>

#include "support/FrameworkFixture.h"

namespace {

using ScriptableTransformTest = testsupport::FrameworkFixture;

TEST_F(ScriptableTransformTest, IsTheOriginWhileNothingIsRegisteredEvenWithAnOffset) {
  auto& player = CreateAsset<game::ScriptableTransform>("values/playerPos");
  player.offset = {0.f, 1.5f, 0.f};

  // The offset applies only to a registered object; with none, the result is (0, 0, 0) and not (0,
  // 1.5, 0).
  EXPECT_EQ(player.position(), engine::Vec3(0.f));
}

TEST_F(ScriptableTransformTest, IsTheObjectsWorldPositionPlusTheOffset) {
  auto& player = CreateAsset<game::ScriptableTransform>("values/playerPos");
  player.offset = {0.f, 1.5f, 0.f};
  engine::Object& parent = CreateObject("World");
  parent.transform().SetPosition({10.f, 0.f, 0.f});
  engine::Object& body = runtime.CreateObject("Player", &parent);
  body.transform().SetLocalPosition({1.f, 2.f, 3.f});

  player.transform = &body;

  // The parent at (10, 0, 0) and the local (1, 2, 3) give a world position of (11, 2, 3); the
  // offset adds 1.5 to y. Using the local position would give x = 1 instead.
  EXPECT_EQ(player.position(), engine::Vec3(11.f, 3.5f, 3.f));
}

}  // namespace
