// The currency counter shows the cash on its first frame and every change after.

#include "game/ui/CashUIManager.h"

#include <gtest/gtest.h>

#include "game/framework/Cash.h"
#include "support/FrameworkFixture.h"

namespace {

class CashUIManagerTest : public testsupport::FrameworkFixture {
 protected:
  game::Cash& cash = CreateAsset<game::Cash>("framework/Cash");
  CashUIManagerTest() { game::Cash::ResourceObject.Reset(&cash); }
  ~CashUIManagerTest() override { game::Cash::ResourceObject.Reset(); }
};

TEST_F(CashUIManagerTest, TheCounterShowsTheCashAndFollowsItUntilItIsGone) {
  cash._value = 120;
  engine::Object& counter = CreateObject("Cash");
  auto& text = counter.AddComponent<engine::Text>();
  AddComponent<game::CashUIManager>(counter, [&](game::CashUIManager& c) { c.amountTxt = &text; });
  Frame();
  EXPECT_EQ(text.text, "120");

  game::Cash::SetValue(95);
  EXPECT_EQ(text.text, "95");

  DestroyNow(counter);
  game::Cash::SetValue(7);  // the handler left behind finds no counter
}

}  // namespace
