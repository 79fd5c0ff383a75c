// A soldier's health: hits take it down with a floating number and a flash of the damage kind's
// colour, the killing blow is told once, heals never pass the full health yet show what was asked;
// and its flashes: a hit flash waits for the running one, a heal replaces it, death holds black.

#include "game/army/Soldier.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"
#include "support/ArmyFixture.h"

namespace {

using engine::Vec4;

// The tests hit and heal a soldier spawned from a template with 100 health, then read the result
// from its popups, its bar and its flash material.
class SoldierTest : public testsupport::ArmyFixture {
 protected:
  // The floating numbers under a soldier, as shown.
  static std::vector<std::string> Numbers(const game::Soldier& s) {
    std::vector<std::string> out;
    for (const game::DamagePopup* p : s.object().GetComponentsInChildren<game::DamagePopup>())
      out.push_back(p->num_txt->text);
    return out;
  }
  // The fallback of -1 is no alpha a test expects, so a material without the property cannot pass
  // by accident.
  static float Alpha(const game::Soldier& s) { return s.flashEffect()->mat->GetFloat("_Alpha", -1.f); }
  static Vec4 Colour(const game::Soldier& s) { return s.flashEffect()->mat->GetColor("_Col"); }

  game::Soldier& original = MakeSoldierTemplate({.health = 100});
};

TEST_F(SoldierTest, AKillingBlowIsToldOnceAndASecondHitInTheSameFrameDoesNothing) {
  game::Soldier& s = Spawn(original, {0, 0, 0});
  int deaths = 0;
  const engine::ScopedConnection heard = s.DeathEvent.Add([&](game::IFightTarget&) { ++deaths; });
  // 100 - 90 leaves 10, and 10 - 15 gives -5, which is the death. The third hit finds a dead
  // soldier and changes nothing: no second event, no lower health, no popup "20".
  s.TakeDamage(90, game::DamageType::Normal);
  s.TakeDamage(15, game::DamageType::Normal);  // 10 → -5
  s.TakeDamage(20, game::DamageType::Normal);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(s.currentHealth, -5);
  EXPECT_FALSE(s.IsAlive());
  EXPECT_FALSE(s.hpBar->object().activeSelf()) << "the bar goes with the soldier";
  EXPECT_EQ(Numbers(s), (std::vector<std::string>{"90", "15"}));
  // Death leaves a black overlay at a fixed alpha of 0.3 instead of one that fades out.
  EXPECT_EQ(Colour(s), Vec4(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(Alpha(s), 0.3f);
}

TEST_F(SoldierTest, AHitShowsTheBarAtTheShareLeftWithTheNumberAtTheBarsHeight) {
  game::Soldier& s = Spawn(original, {0, 0, 0});
  EXPECT_FALSE(s.hpBar->object().activeSelf()) << "the template hides its bar outside fights";
  s.TakeDamage(25, game::DamageType::Normal);
  EXPECT_TRUE(s.hpBar->object().activeSelf());
  // 75 of 100 health are left, so the bar is filled to 0.75.
  EXPECT_FLOAT_EQ(s.hpBar->FillBar->properties.GetFloat("_Fill"), 0.75f);
  const auto popups = s.object().GetComponentsInChildren<game::DamagePopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_FLOAT_EQ(popups[0]->transform().localPosition().y, kBarHeight);
}

TEST_F(SoldierTest, HealingNeverPassesFullHealthButShowsTheWholeAmount) {
  game::Soldier& s = Spawn(original, {0, 0, 0});
  s.TakeDamage(10, game::DamageType::Normal);
  // 90 + 50 would be 140 and is cut to 100, but the popup still says 50.
  s.Heal(50);
  EXPECT_EQ(s.currentHealth, 100);
  EXPECT_EQ(Numbers(s), (std::vector<std::string>{"10", "50"}));
  EXPECT_FLOAT_EQ(s.hpBar->FillBar->properties.GetFloat("_Fill"), 1.f);
  s.Heal(50);
  EXPECT_EQ(Numbers(s).size(), 2u) << "at full health a heal shows no number";
  // Health has no floor at 0: 100 - 200 is kept as -100, and the heal that follows must leave it
  // there.
  s.TakeDamage(200, game::DamageType::Normal);
  s.Heal(50);
  EXPECT_EQ(s.currentHealth, -100) << "the dead are not healed";
}

TEST_F(SoldierTest, WithoutAPopupTemplateASoldierShowsNoNumbers) {
  game::Soldier& bare = MakeSoldierTemplate({.name = "Bare", .popups = false});
  game::Soldier& s = Spawn(bare, {0, 0, 0});
  // Only the numbers are missing without a popup template. Damage and healing still count, and the
  // health ends at 100 again.
  s.TakeDamage(10, game::DamageType::Normal);
  s.Heal(10);
  EXPECT_TRUE(Numbers(s).empty());
  EXPECT_EQ(s.currentHealth, 100);
}

TEST_F(SoldierTest, AHitFlashDuringAnotherIsIgnoredAHealReplacesItAndAfterDeathTheNextLifeFlashesAgain) {
  const Vec4 red{1, 0, 0, 1};
  const Vec4 blue{0, 0, 1, 1};
  original.initialPoolSize = 1;  // so that the next life is this soldier's
  game::Soldier& s = Spawn(original, {0, 0, 0});
  game::SoldierFlash& flash = *s.flashEffect();
  // The last argument says whether the flash is forced. Neither of these two is, so the blue one
  // cannot push out the red.
  flash.Flash(red, 1.f, false);
  Frame();
  flash.Flash(blue, 1.f, false);
  EXPECT_EQ(Colour(s), red) << "a hit flash waits for the running one";
  s.Heal(0);  // a heal flash is forced
  EXPECT_EQ(Colour(s), damage.GetFlashCol(game::DamageType::Heal));
  // The wait is 2.5 times kFlashSeconds plus a margin, long enough for the heal flash to run out.
  Seconds(kFlashSeconds / 0.4f + 0.1f);
  EXPECT_FALSE(flash.flashing());
  EXPECT_FLOAT_EQ(Alpha(s), 0.f) << "the curve ends at 0";

  s.TakeDamage(500, game::DamageType::Normal);
  EXPECT_FALSE(flash.flashing()) << "death holds its colour";
  // Switching the object off frees it for reuse. With a pool of one, the next spawn must return
  // this same soldier, or the checks below would say nothing about leftovers from its death.
  s.object().SetActive(false);
  game::Soldier& again = Spawn(original, {0, 0, 0});
  ASSERT_EQ(&again, &s);
  // The alpha of 0.3 held since death must be cleared when the new life begins.
  EXPECT_FLOAT_EQ(Alpha(again), 0.f);
  again.flashEffect()->Flash(red, 1.f, false);
  Frame();
  EXPECT_TRUE(again.flashEffect()->flashing());
  EXPECT_GT(Alpha(again), 0.f);
}

TEST_F(SoldierTest, TheFlashIsOneMaterialDrawnOverEveryPartOfTheModelWhileTheSoldierIsOn) {
  game::Soldier& s = Spawn(original, {0, 0, 0});
  engine::MeshRenderer* body = s.behaviour()->graphic->GetComponentInChildren<engine::MeshRenderer>();
  ASSERT_NE(body, nullptr);
  ASSERT_EQ(body->overlays.size(), 1u);
  // The overlay is the very material the flash changes, not a copy, so a new colour or alpha shows
  // on the model directly.
  EXPECT_EQ(body->overlays[0].get(), s.flashEffect()->mat.get());
  s.object().SetActive(false);
  EXPECT_TRUE(body->overlays.empty());
}

TEST_F(SoldierTest, CreationBonusesAddToTheTemplatesValues) {
  // The two bonuses are for health and damage: 100 + 20 = 120, and the template's damage of 10
  // becomes 15. BaseHP leaves the bonus out.
  game::Soldier* s = original.Create({0, 0, 0}, engine::kIdentity, 20, 5);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->MaxHealth(), 120);
  EXPECT_EQ(s->currentHealth, 120);
  EXPECT_EQ(s->Damage(), 15);
  EXPECT_EQ(s->BaseHP(), 100);
  EXPECT_EQ(s->kind(), "Swordsman");
}

}  // namespace
