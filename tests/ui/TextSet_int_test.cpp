// A number label bound to an integer value, with its display offset.

#include "game/ui/TextSet_int.h"

#include <gtest/gtest.h>

#include "support/FrameworkFixture.h"

namespace {

// Checks that TextSet_int writes its target's value plus the offset into the Text on its object.
class TextSetIntTest : public testsupport::FrameworkFixture {};

TEST_F(TextSetIntTest, AnOffsetOfOneShowsAZeroBasedValueOneBasedAndFollowsEveryAssignment) {
  auto& world = CreateAsset<game::ScriptableInt>("values/world");
  engine::Object& label = CreateObject("WorldLabel");
  auto& text = label.AddComponent<engine::Text>();
  AddComponent<game::TextSet_int>(label, [&](game::TextSet_int& t) {
    t.target = &world;
    t.offset = 1;
  });
  Frame();
  EXPECT_EQ(text.text, "1");

  world.SetValue(4);
  // No frame runs in between: the assignment itself updates the label, to 4 + 1.
  EXPECT_EQ(text.text, "5");

  DestroyNow(label);
  // The value outlives the label, so the label must remove its listener.
  EXPECT_TRUE(world.ValueChangeEvent.Empty());
}

}  // namespace
