// Upgrade objects appear one by one with the level: object i shows exactly while i <= level.

#include "game/ui/VisualUpgrade.h"

#include <gtest/gtest.h>

#include "support/FrameworkFixture.h"

namespace {

// The one case shares an int asset between the test and a VisualUpgrade and reads which of three
// objects are active, first after the opening frame and then straight after each new value.
class VisualUpgradeTest : public testsupport::FrameworkFixture {};

TEST_F(VisualUpgradeTest, ObjectsUpToTheLevelShowAndFollowEveryChange) {
  auto& level = CreateAsset<game::ScriptableInt>("values/rankLevel");
  level._value = 1;
  engine::Object* parts[3] = {&CreateObject("Tent"), &CreateObject("Fence"), &CreateObject("Tower")};
  AddComponent<game::VisualUpgrade>(CreateObject("Rank"), [&](game::VisualUpgrade& v) {
    v.level = &level;
    for (engine::Object* p : parts) v.upgradeObjects.emplace_back(p);
  });
  Frame();

  const struct {
    int level;
    bool shown[3];
  } cases[] = {{1, {true, true, false}}, {5, {true, true, true}}, {0, {true, false, false}}, {-1, {false, false, false}}};
  for (const auto& c : cases) {
    // The asset already holds 1, so the first row checks the start-up state; at 0 object 0 still
    // shows, since 0 <= 0.
    if (c.level != 1) level.SetValue(c.level);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(parts[i]->activeSelf(), c.shown[i]) << "level " << c.level << " object " << i;
  }
}

}  // namespace
