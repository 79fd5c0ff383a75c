// An object shown or hidden by a shared boolean, both ways, from its start state on.

#include "game/feedback/BoolDeactivator.h"

#include <gtest/gtest.h>

#include "support/FrameworkFixture.h"

namespace {

using game::BoolDeactivator;
using game::ScriptableBool;

// A BoolDeactivator listens to the ValueChangeEvent of a ScriptableBool and sets its own object
// active or inactive on each assignment. Before the first assignment the object has the state
// given by defaultActive; from then on it is active when the value differs from reverse.
class BoolDeactivatorTest : public testsupport::FrameworkFixture {
 protected:
  ScriptableBool& warMode = CreateAsset<ScriptableBool>("values/warMode");

  BoolDeactivator& Create(bool reverse, bool defaultActive) {
    return AddComponent<BoolDeactivator>(CreateObject("WarButton"), [&](BoolDeactivator& d) {
      d.targetEvent = &warMode;
      d.reverse = reverse;
      d.defaultActive = defaultActive;
    });
  }
};

TEST_F(BoolDeactivatorTest, TheObjectFollowsEveryAssignmentFromItsDefaultStateOn) {
  const struct {
    bool reverse;
    bool defaultActive;
  } cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
  for (const auto& c : cases) {
    BoolDeactivator& d = Create(c.reverse, c.defaultActive);
    engine::Object& o = d.object();
    EXPECT_EQ(o.activeSelf(), c.defaultActive);

    // With defaultActive false the object is already inactive here, so listening must not depend
    // on the object being active.
    warMode.SetValue(true);
    EXPECT_EQ(o.activeSelf(), !c.reverse) << "reverse " << c.reverse << " default " << c.defaultActive;
    warMode.SetValue(false);
    EXPECT_EQ(o.activeSelf(), c.reverse);
    DestroyNow(o);
  }
}

TEST_F(BoolDeactivatorTest, AnAssignmentOfTheSameValueStillSetsTheObject) {
  BoolDeactivator& d = Create(false, true);
  warMode.SetValue(true);
  // Hides the object without touching the boolean, so the next SetValue(true) changes no value and
  // only an event raised regardless can show it again.
  d.object().SetActive(false);

  warMode.SetValue(true);

  EXPECT_TRUE(d.object().activeSelf());
}

TEST_F(BoolDeactivatorTest, ADestroyedDeactivatorStopsListening) {
  BoolDeactivator& d = Create(false, true);

  DestroyNow(d.object());

  EXPECT_TRUE(warMode.ValueChangeEvent.Empty());
}

}  // namespace
