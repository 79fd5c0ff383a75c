// The gear showcase: it shows the display soldier of the forged piece's kind with numbers that do
// not yet include the piece; at the upgrade frame the bonuses appear beside them (only those that
// are not 0) and the piece's parts go on; closing hides the panel.

#include "game/army/GearShowCase.h"

#include <gtest/gtest.h>

#include "support/GearFixture.h"

namespace {

class GearShowCaseTest : public testsupport::GearFixture {
 protected:
  game::SoldierData& swordsman = MakeKind("Swordsman");
  game::SoldierData& archer = MakeKind("Archer");
  game::SoldierGear& star1 = MakeGear(swordsman, game::GearType::Star1, {{&wood, 6}}, 10, 0);
  game::SoldierGear& star2 = MakeGear(swordsman, game::GearType::Star2, {{&wood, 8}}, 0, 5);
  game::SoldierGear& bow1 = MakeGear(archer, game::GearType::Star1, {{&stone, 3}}, 5, 2);
  ShowcaseParts show = MakeShowcase({{&swordsman, &WearingTemplate("Swordsman", {&star1, &star2})},
                                     {&archer, &WearingTemplate("Archer", {&bow1})}});
  ForgeParts forge = MakeForge();

  game::Soldier& Display(game::SoldierData& kind) {
    for (const auto& entry : show.panel->datas)
      if (entry.data.get() == &kind) return *entry.soldier;
    throw std::logic_error("no display soldier");
  }
};

TEST_F(GearShowCaseTest, TheForgedPiecesKindIsShownWithNumbersThatLeaveThePieceOutUntilItGoesOn) {
  library.ForgeGear(star1);
  library.CollectGear(star2);
  forge.collector->Finished();
  EXPECT_EQ(show.panel->gear.get(), &star2);
  EXPECT_TRUE(Display(swordsman).object().activeSelf());
  EXPECT_FALSE(Display(archer).object().activeSelf());
  EXPECT_EQ(show.hp->text, "110") << "base 100 with the Star1 piece";
  EXPECT_EQ(show.dmg->text, "10") << "the new piece is not in yet";
  Seconds(0.6f);
  EXPECT_TRUE(show.panel->IsActive()) << "opened half a second after the forge";
  show.panel->ShowUpgrade();
  EXPECT_EQ(show.hpBonus->text, "") << "a piece with no health bonus shows none";
  EXPECT_EQ(show.dmgBonus->text, "(+5)");
  EXPECT_TRUE(show.panel->gear_data->Gear_obj[0]->activeSelf());
  show.panel->Close();
  Seconds(0.3f);
  EXPECT_FALSE(show.panel->IsActive());
}

TEST_F(GearShowCaseTest, TheOpeningClipMakesTheDisplaySoldierPlayItsVictory) {
  library.CollectGear(bow1);
  forge.collector->Finished();
  Seconds(0.6f + 0.35f);
  engine::AnimationController* anim =
      Display(archer).object().GetComponentInChildren<engine::AnimationController>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->GetCurrentStateInfo(0).name, "Victory");
  EXPECT_EQ(show.hp->text, "100");
}

}  // namespace
