// The character's health: hits click, show their number and the bar; healing waits for a quiet
// spell after the last hit and hides the full bar a moment later; a falling blow kills once, and
// the character wakes up at its start, healed, 2.5 s later.

#include "game/player/PlayerHealth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextMesh.h"
#include "game/army/DamagePopup.h"
#include "support/PlayerHealthFixture.h"

namespace {

class PlayerHealthTest : public testsupport::PlayerHealthFixture {
 protected:
  // The numbers floating over the character now.
  std::vector<std::string> Numbers() const {
    std::vector<std::string> out;
    for (const engine::Object* child : character->children())
      if (const auto* popup = child->GetComponent<game::DamagePopup>(); popup && child->activeSelf())
        out.push_back(popup->num_txt->text);
    return out;
  }
  double Now() const { return runtime.time().time(); }
  void Until(double time) {
    while (Now() < time - 1e-6) Frame();
  }
  bool Plugged() const { return character->GetComponent<game::PlayerController>()->plugged(); }
  std::string AnimState() const {
    return character->GetComponent<engine::AnimationController>()->GetCurrentStateInfo(0).name;
  }
};

TEST_F(PlayerHealthTest, HealingWaitsForTheDelayAfterTheLastHitAndTheFullBarHidesAMomentLaterUnlessHitAgain) {
  Frame();
  const double start = Now();
  health->TakeDamage(20, game::DamageType::Normal);
  Until(start + 2.0);
  health->TakeDamage(20, game::DamageType::Normal);
  EXPECT_TRUE(BarShown());
  EXPECT_FLOAT_EQ(BarFill(), 0.6f);

  Until(start + 4.95);
  EXPECT_FLOAT_EQ(health->currentHP, 60.f) << "three seconds from the second hit, not the first";
  Until(start + 5.5);
  EXPECT_GT(health->currentHP, 60.f);
  EXPECT_LT(health->currentHP, 70.f);

  Until(start + 9.1);  // 10 points a second fill the 40 missing by about 9.05
  EXPECT_FLOAT_EQ(health->currentHP, 100.f);
  EXPECT_FLOAT_EQ(BarFill(), 1.f);
  EXPECT_TRUE(BarShown()) << "the full bar stays a moment";
  Seconds(1.f);
  const double hit = Now();
  health->TakeDamage(5, game::DamageType::Normal);
  Seconds(1.f);
  EXPECT_TRUE(BarShown()) << "the hit kept it";

  Until(hit + 3.55);  // healed after 3 s and the 0.5 s that 5 points take
  EXPECT_FLOAT_EQ(health->currentHP, 100.f);
  Until(hit + 4.95);
  EXPECT_TRUE(BarShown());
  Until(hit + 5.1);
  EXPECT_FALSE(BarShown()) << "1.5 s after it filled";
}

TEST_F(PlayerHealthTest, AFallingBlowKillsOnceShowingTheWholeNumberAndHitsOnTheFallenChangeNothing) {
  Frame();
  int deaths = 0;
  const engine::ScopedConnection heard = health->AddDeathHandler([&](game::IFightTarget& t) {
    EXPECT_EQ(&t, health);
    ++deaths;
  });
  health->TakeDamage(30, game::DamageType::Normal);
  health->TakeDamage(150, game::DamageType::Normal);
  EXPECT_EQ(health->currentHP, 0.f);
  EXPECT_FALSE(health->IsAlive());
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"30", "150"}));
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(Plugged()) << "the joystick is off while it lies";
  Frame();
  EXPECT_EQ(AnimState(), game::PlayerHealth::kDeathState);

  Seconds(1.f);  // the numbers have gone
  ASSERT_TRUE(Numbers().empty());
  health->TakeDamage(10, game::DamageType::Normal);
  EXPECT_TRUE(Numbers().empty());
  EXPECT_EQ(health->currentHP, 0.f);
  EXPECT_EQ(deaths, 1);
}

TEST_F(PlayerHealthTest, TheFallenCharacterWakesUpAtItsStartHealedTwoAndAHalfSecondsLater) {
  Frame();
  character->transform().SetPosition({10.f, 0.f, 10.f});
  const double fell = Now();
  health->TakeDamage(500, game::DamageType::Normal);

  Until(fell + 2.45);
  EXPECT_FALSE(health->IsAlive());
  EXPECT_EQ(character->transform().position(), engine::Vec3(10.f, 0.f, 10.f));

  Until(fell + 2.55);
  EXPECT_EQ(character->transform().position(), kStart);
  EXPECT_FLOAT_EQ(health->currentHP, 100.f);
  EXPECT_FALSE(BarShown());
  EXPECT_TRUE(Plugged());
  Seconds(0.5f);
  EXPECT_EQ(AnimState(), "Idle");
  EXPECT_EQ(game::PlayerHealth::Instance.get(), health);
}

}  // namespace
