// The settings drawer toggle.

#include "game/ui/SettingBtn.h"

#include <gtest/gtest.h>

#include "support/FrameworkFixture.h"

namespace {

// Checks that SettingBtn has hidden its content object after the first frame and that each press
// then flips it.
class SettingBtnTest : public testsupport::FrameworkFixture {};

TEST_F(SettingBtnTest, TheDrawerStartsHiddenAndTwoPressesReturnItToHidden) {
  engine::Object& drawer = CreateObject("Drawer");
  // The drawer is assigned in the setup callback, so it is in place before the frame runs.
  auto& button = AddComponent<game::SettingBtn>(CreateObject("Gear"), [&](game::SettingBtn& b) { b.content = &drawer; });
  Frame();
  EXPECT_FALSE(drawer.activeSelf());

  button.OnClick();
  EXPECT_TRUE(drawer.activeSelf());
  button.OnClick();
  EXPECT_FALSE(drawer.activeSelf());
}

}  // namespace
