// Settings that are a constant or a shared value, read at each use.

#include "game/framework/ScriptableProperty.h"

#include <gtest/gtest.h>

#include "game/framework/ScriptableInt.h"
#include "support/FrameworkFixture.h"

namespace {

using ScriptablePropertyTest = testsupport::FrameworkFixture;

TEST_F(ScriptablePropertyTest, ReadsTheConstantOrTheAssetAsChosen) {
  auto& damage = CreateAsset<game::ScriptableInt>("values/toolDamage");
  damage._value = 40;
  struct Case {
    bool isScriptable;
    bool withAsset;
    int expected;
  } cases[] = {
      {false, true, 3},  // the constant wins whatever the asset holds
      {true, true, 40},  // the asset
      {true, false, 3},  // no asset chosen: the constant rather than nothing
  };
  for (const Case& c : cases) {
    game::ScriptableProperty<int> property;
    property.isScriptable = c.isScriptable;
    property.value = 3;
    if (c.withAsset) property.scrValue = &damage;
    EXPECT_EQ(property.Value(), c.expected) << "isScriptable " << c.isScriptable << ", asset " << c.withAsset;
    EXPECT_EQ(property.notScriptable(), !c.isScriptable);
  }
}

TEST_F(ScriptablePropertyTest, AnAssignmentToTheAssetShowsAtTheNextRead) {
  auto& damage = CreateAsset<game::ScriptableInt>("values/toolDamage");
  game::ScriptableProperty<int> property{true, 0, &damage};

  damage.SetValue(12);
  EXPECT_EQ(property.Value(), 12);
  damage.SetValue(15);
  EXPECT_EQ(property.Value(), 15);
}

}  // namespace
