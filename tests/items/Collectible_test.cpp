// Interface collectibles: an icon that waits out its start delay hidden, flies its arc across the
// canvas and pays its amount out on arrival.

#include "game/items/Collectible.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/ItemsFixture.h"

namespace {

// Makes an icon from a template under a canvas and follows it in steps of time through a hidden
// wait, a curved flight, a closing delay and the payout. The payout callback records the amount
// and the time, which are compared with the sum of the three durations. The template supplies the
// flight's settings, while the end points, the amount and both delays are passed to Create.
class CollectibleTest : public testsupport::ItemsFixture {
 protected:
  game::Collectible& MakeTemplate() {
    engine::Object& o = templates->CreateObject("CoinIcon");
    o.AddComponent<engine::RectTransform>();
    auto& c = o.AddComponent<game::Collectible>();
    c.Icon = &o.AddComponent<engine::Image>();
    c.MoveTime = 0.6f;
    c.CurveRange = {50.f, 80.f};
    // A straight curve keeps progress along the flight proportional to time.
    c.MoveCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    c.SizeDelta = {1.f, 0.5f};
    return c;
  }
};

TEST_F(CollectibleTest, AnIconHidesThroughItsStartDelayThenFliesItsArcAndPaysOutOnArrival) {
  game::Collectible& coinIcon = MakeTemplate();
  engine::Object& canvas = CreateObject("Canvas");
  canvas.AddComponent<engine::RectTransform>();
  int paid = 0;
  float paidAt = -1.f;
  // The icon is hidden until 0.2 s, flies until 0.8 s and pays out at about 0.9 s, after the
  // closing delay.
  game::Collectible* icon = coinIcon.Create(
      &canvas, {0, 0, 0}, {300, 400, 0}, 5,
      [&](int amount) {
        paid += amount;
        paidAt = static_cast<float>(runtime.time().time());
      },
      /*startdelay=*/0.2f, /*delay=*/0.1f);
  ASSERT_NE(icon, nullptr);
  auto* rect = icon->object().GetComponent<engine::RectTransform>();
  EXPECT_EQ(&icon->object().parent()->transform(), &canvas.transform());
  EXPECT_FALSE(icon->Icon->enabled());

  Seconds(0.15f);
  EXPECT_FALSE(icon->Icon->enabled());
  EXPECT_EQ(rect->anchoredPosition, engine::Vec2(0.f)) << "it waits where it starts";
  Seconds(0.1f);
  EXPECT_TRUE(icon->Icon->enabled());
  // (0.6, 0.8) is the unit direction from the start to (300, 400), so the length of the cross
  // product is the icon's distance from the straight line. At (150, 200), on the line, it would be
  // 150 * 0.8 - 200 * 0.6 = 0.
  const float off = glm::length(glm::cross(glm::vec3(rect->anchoredPosition, 0.f), glm::vec3(0.6f, 0.8f, 0.f)));
  // This moves from about 0.05 s to 0.25 s into the 0.6 s flight, still short of its middle, so
  // the distance should be growing.
  Seconds(0.2f);
  EXPECT_GT(glm::length(glm::cross(glm::vec3(rect->anchoredPosition, 0.f), glm::vec3(0.6f, 0.8f, 0.f))), off)
      << "bowing away from the straight line";

  Seconds(0.6f);
  EXPECT_EQ(paid, 5);
  // Each phase can end only on a frame, hence the three frames of tolerance.
  EXPECT_NEAR(paidAt, 0.2f + 0.6f + 0.1f, 3 * kFrameTime);
  EXPECT_NEAR(glm::distance(rect->anchoredPosition, engine::Vec2(300, 400)), 0.f, 1e-3f);
  // The scale ends at the second value of SizeDelta.
  EXPECT_NEAR(icon->transform().localScale().x, 0.5f, 1e-5f);
  EXPECT_FALSE(icon->object().activeSelf());

  // An empty callback is refused by an exception at creation, not at the payout.
  EXPECT_THROW(coinIcon.Create(&canvas, {0, 0, 0}, {1, 1, 0}, 1, nullptr, 0.f, 0.f), std::invalid_argument);
}

}  // namespace
