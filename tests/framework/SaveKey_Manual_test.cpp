// Manual key prefixes, alone or behind the world key.

#include "game/framework/SaveKey_Manual.h"

#include <gtest/gtest.h>

#include "support/FrameworkFixture.h"

namespace {

using SaveKeyManualTest = testsupport::FrameworkFixture;

TEST_F(SaveKeyManualTest, TheKeyFollowsTheWorldOnlyWhenAskedTo) {
  const struct {
    bool useWorldLevel;
    const char* world;
    const char* expected;
  } cases[] = {
      {false, "World_1", "Area_3"},
      {false, "World_2", "Area_3"},
      {true, "World_1", "World_1Area_3"},
      {true, "World_2", "World_2Area_3"},
  };
  for (const auto& c : cases) {
    auto& key = AddComponent<game::SaveKey_Manual>(CreateObject("Area"), [&](auto& k) {
      k.useWorldLevel = c.useWorldLevel;
      k.CustomKey = "Area_3";
    });
    // Set after the component exists: the key is put together when GetKey is called, not when the
    // component is made. World and custom key are joined without a separator, as in World_2Area_3.
    game::LevelLoad::WorldKey = c.world;

    EXPECT_EQ(key.GetKey(), c.expected) << "useWorldLevel " << c.useWorldLevel << " in " << c.world;
    // The level follows the world even when the key leaves it out.
    EXPECT_EQ(key.Level(), c.world);
  }
}

}  // namespace
