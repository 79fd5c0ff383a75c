// Damage feedback: the table gives each damage kind its colours and sizes; a floating number jumps
// from its point along a short arc in its parent's space, overshooting a little before it settles,
// and hides at the end of its clip; the health bar passes its fill on as given.

#include "game/army/DamagePopup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/ArmyFixture.h"

namespace {

using engine::Vec3;

class DamagePopupTest : public testsupport::ArmyFixture {
 protected:
  engine::Object& parent = CreateObject("Soldier");
};

TEST_F(DamagePopupTest, WithNoTiltTheNumberJumpsStraightUpOvershootingItsEndBeforeItSettles) {
  game::DamagePopup* p = PopupTemplate().Create(parent, {0, 2, 0}, 12, game::DamageType::Normal);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->num_txt->text, "12");
  float highest = 0.f;
  for (int i = 0; i < 30; ++i) {
    Frame();
    const Vec3 at = p->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, 0.f);
    highest = std::max(highest, at.y);
  }
  // JumpRange (1, 1): from 2 up to 3, the control point at 1.1 × 3.
  EXPECT_NEAR(p->transform().localPosition().y, 3.f, 1e-5f);
  EXPECT_GT(highest, 3.f);
}

TEST_F(DamagePopupTest, TheKindGivesTheNumbersColourAndSizeAndTheJumpRangeItsHeight) {
  damage.RawData.push_back({game::DamageType::Fire, {1, 0.5f, 0, 1}, {1, 0.4f, 0, 1}, 0.9f, {0.5f, 2.f}});
  damage.Load();
  std::vector<float> heights;
  for (int i = 0; i < 4; ++i) {
    game::DamagePopup* p = PopupTemplate().Create(parent, {0, 0, 0}, 5, game::DamageType::Fire);
    EXPECT_FLOAT_EQ(p->num_txt->size, 0.9f);
    EXPECT_EQ(p->num_txt->color, engine::Vec4(1, 0.4f, 0, 1));
    Seconds(0.5f);
    heights.push_back(p->transform().localPosition().y);
    EXPECT_GE(heights.back(), 0.5f - 1e-4f);
    EXPECT_LE(heights.back(), 2.f + 1e-4f);
  }
  EXPECT_NE(heights[0], heights[1]) << "each number draws its own height";
}

TEST_F(DamagePopupTest, ANumberUnderAWalkingSoldierMovesWithItAndHidesAtTheEndOfItsClip) {
  game::DamagePopup* p = PopupTemplate().Create(parent, {0, 2, 0}, 3, game::DamageType::Normal);
  parent.transform().SetPosition({4, 0, 0});
  Frame();
  EXPECT_NEAR(p->transform().position().x, 4.f, 1e-5f);
  Seconds(0.9f);
  EXPECT_FALSE(p->object().activeSelf()) << "back in its pool";
}

TEST_F(DamagePopupTest, AKindMissingFromTheTableDrawsPlainAndTheBarFillIsPassedOnUnclamped) {
  EXPECT_EQ(damage.GetData(game::DamageType::Frost).PopupColor, engine::Vec4(1.f));
  EXPECT_EQ(damage.GetFlashCol(game::DamageType::Heal), engine::Vec4(0.2f, 1.f, 0.3f, 1.f));

  game::Soldier& s = Spawn(MakeSoldierTemplate({}), {0, 0, 0});
  s.hpBar->SetValue(-0.5f);
  EXPECT_FLOAT_EQ(s.hpBar->FillBar->properties.GetFloat("_Fill"), -0.5f);
}

}  // namespace
