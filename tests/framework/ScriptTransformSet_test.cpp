// An object publishes itself through its asset from creation until destruction.

#include "game/framework/ScriptTransformSet.h"

#include <gtest/gtest.h>

#include "support/FrameworkFixture.h"

namespace {

using ScriptTransformSetTest = testsupport::FrameworkFixture;

TEST_F(ScriptTransformSetTest, PublishesItsObjectFromCreationUntilDestruction) {
  auto& target = CreateAsset<game::ScriptableTransform>("values/pointer");
  engine::Object& object = CreateObject("Pointer");
  object.transform().SetPosition({4.f, 0.f, -2.f});

  AddComponent<game::ScriptTransformSet>(object, [&](auto& c) { c.target = &target; });
  // Adding the component is enough; the test ticks no frame before the object is published.
  EXPECT_EQ(target.transform.get(), &object);
  EXPECT_EQ(target.position(), engine::Vec3(4.f, 0.f, -2.f));

  DestroyNow(object);
  // The asset outlives the object, so its reference must read as empty and its position fall back
  // to the origin, not stay at (4, 0, -2).
  EXPECT_FALSE(target.transform);
  EXPECT_EQ(target.position(), engine::Vec3(0.f));
}

}  // namespace
