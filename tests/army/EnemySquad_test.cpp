// Enemy squads and their loot: soldiers spawn from the points and stand as the formation, the tile
// shows its outline while they stand, the last one's fall throws the squad's scroll (if it has one)
// and runs the scene's handlers; a squad beaten in an earlier run only runs the handlers, a moment
// later. Scrolls light their stars to the piece's grade and add it to the library when collected;
// soldiers with a drop throw their pickups around them in turn.

#include "game/army/EnemySquad.h"

#include <gtest/gtest.h>

#include "game/army/ItemDrop.h"
#include "support/WarFixture.h"

namespace {

using engine::Vec3;

// The goblin template has 50 health, so the hits of 1000 and 10000 used below each kill at once
// and a test never has to count blows.
class EnemySquadTest : public testsupport::WarFixture {
 protected:
  // Walks a copy of the member list, because a soldier that falls leaves squad.soldiers and would
  // shorten the list under the loop. The hits go in list order, so the member at the highest index
  // falls last.
  void KillAll(game::Squad& squad) {
    const auto members = squad.soldiers;
    for (const auto& s : members) s->TakeDamage(10000, game::DamageType::Normal);
  }
  game::Soldier& goblin = MakeSoldierTemplate({.name = "Goblin", .health = 50});
  // Built from goblin, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  game::SoliderData_Enemy& goblins = EnemyKind(goblin);
};

TEST_F(EnemySquadTest, SpawnedSoldiersStandOnTheirPointsAsTheFormationAndTheTileShowsItsOutline) {
  game::EnemySquad& squad = MakeEnemySquad("Squad", {4.f, 0.f, 10.f}, goblins, 4);
  int heard = 0;
  // EnemyDeathEvent belongs to the class and not to one squad, so the handler hears every squad.
  // The scoped connection ends with the test, before the counter it captures is gone.
  const engine::ScopedConnection counted = game::EnemySquad::EnemyDeathEvent.Add([&] { ++heard; });
  squad.SpawnSoldiers();
  ASSERT_EQ(squad.SoldierCount(), 4);
  // The event also runs once for the whole spawn, not once per soldier, so the count starts at 1
  // before anyone has died.
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(squad.connectedTile->outline->activeSelf());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(squad.soldiers[i]->position(), squad.points[i]->transform().position());
    EXPECT_EQ(squad.FormationPoint(i), squad.points[i]->transform().position());
    EXPECT_EQ(squad.soldiers[i]->team, game::SoldierTeam::Enemy);
  }
  EXPECT_FLOAT_EQ(squad.DefeatPercent(), 0.f);

  // Index 0 is hit each time because the fallen soldier leaves the list and the next one moves to
  // the front. Three of four down gives 3 / 4 = 0.75.
  for (int i = 0; i < 3; ++i) squad.soldiers[0]->TakeDamage(1000, game::DamageType::Normal);
  EXPECT_FLOAT_EQ(squad.DefeatPercent(), 0.75f);
  // One call from the spawn and one for each of the three deaths.
  EXPECT_EQ(heard, 4);
}

TEST_F(EnemySquadTest, TheLastFallThrowsTheScrollWithItsPieceHidesTheOutlineAndRunsTheSceneHandlers) {
  game::SoldierData& archer = MakeKind("Archer");
  game::SoldierGear& piece = MakeGear(archer, game::GearType::Star2, {{&wood, 3}});
  struct Case {
    bool withScroll;
    int scrolls;
  };
  // The case without a scroll comes first because Live counts the scrolls of the whole scene. In
  // this order the single scroll found in the second pass can only come from the second squad.
  for (const Case c : {Case{false, 0}, Case{true, 1}}) {
    game::EnemySquad& squad = MakeEnemySquad("Squad", {0.f, 0.f, 10.f}, goblins, 2);
    if (c.withScroll) {
      squad.scroll_template = &MakeScrollTemplate();
      squad.scroll_gear = &piece;
    }
    std::vector<std::string> order;
    const engine::ScopedConnection defeat = squad.SquadDefeatEvent.Add([&](game::Squad&) { order.push_back("event"); });
    const engine::Connection handler = squad.onSquadDefeat.AddListener([&] { order.push_back("handlers"); });
    squad.SpawnSoldiers();
    // Read before the kills, while the soldier is still in the list. Of the two members, index 1
    // is the one KillAll fells last, so the throw should start from here.
    const Vec3 last = squad.soldiers[1]->position();
    KillAll(squad);
    // Code listening to SquadDefeatEvent hears of the defeat before the handlers attached in the
    // scene do.
    EXPECT_EQ(order, (std::vector<std::string>{"event", "handlers"}));
    EXPECT_FALSE(squad.connectedTile->outline->activeSelf());
    const auto scrolls = Live<game::PickupItem_Scroll>();
    ASSERT_EQ(static_cast<int>(scrolls.size()), c.scrolls);
    if (c.withScroll) {
      EXPECT_EQ(scrolls[0]->targetGear.get(), &piece);
      // Gives the throw time to end before the place is measured. Only x and z are compared, so
      // the height at which the scroll rests does not matter.
      Seconds(0.6f);
      EXPECT_LT(glm::length(engine::Vec2(scrolls[0]->transform().position().x - last.x,
                                         scrolls[0]->transform().position().z - (last.z + 1.f))),
                0.01f)
          << "one unit along world forward from the last soldier";
    }
  }
}

TEST_F(EnemySquadTest, ASquadBeatenInAnEarlierRunOnlyRunsItsHandlersAMomentLater) {
  game::EnemySquad& squad = MakeEnemySquad("Squad", {0.f, 0.f, 10.f}, goblins, 2);
  int handlers = 0;
  int events = 0;
  const engine::Connection h = squad.onSquadDefeat.AddListener([&] { ++handlers; });
  const engine::ScopedConnection e = squad.SquadDefeatEvent.Add([&](game::Squad&) { ++events; });
  // No soldier was ever spawned here. The handlers must not run inside this call or in the frame
  // after it, but once within the next 0.05 seconds; SquadDefeatEvent stays silent, so its
  // listeners do not take an old victory for a new one.
  squad.SetAsDefeated();
  Frame();
  EXPECT_EQ(handlers, 0);
  Seconds(0.05f);
  EXPECT_EQ(handlers, 1);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(squad.SoldierCount(), 0);
  EXPECT_TRUE(Live<game::Soldier>().empty());
}

TEST_F(EnemySquadTest, AScrollLightsOneStarMoreThanItsGradeAndShowsTheKind) {
  game::SoldierData& archer = MakeKind("Archer");
  game::PickupItem_Scroll& original = MakeScrollTemplate();
  // The grades count from 0, so Star1 must light one star and Star3, whose value is 2, all three.
  for (const game::GearType grade : {game::GearType::Star1, game::GearType::Star2, game::GearType::Star3}) {
    game::SoldierGear& piece = MakeGear(archer, grade, {{&wood, 1}});
    auto* scroll = dynamic_cast<game::PickupItem_Scroll*>(original.Create(Vec3(0.f), Vec3(1.f, 0.f, 0.f), 1));
    ASSERT_NE(scroll, nullptr);
    scroll->SetGear(&piece);
    int lit = 0;
    // The comparison gives true or false, which is added as 1 or 0.
    for (const auto& star : scroll->stars) lit += star->sprite == scroll->activeStar;
    EXPECT_EQ(lit, static_cast<int>(grade) + 1);
    // The count alone would not show which stars are lit. The third may be lit for Star3 only, so
    // a lower grade cannot fill the row from the wrong end.
    EXPECT_EQ(scroll->stars[2]->sprite, grade == game::GearType::Star3 ? scroll->activeStar : scroll->deactiveStar);
    EXPECT_EQ(scroll->charIcon->sprite, "bow");
    scroll->Deactive();
  }
}

TEST_F(EnemySquadTest, ACollectedScrollAddsItsPieceAndLeavesAfterItsPopUpWhileOneWithoutAPieceVanishesAtOnce) {
  game::SoldierData& archer = MakeKind("Archer");
  game::SoldierGear& piece = MakeGear(archer, game::GearType::Star1, {{&wood, 1}});
  game::PickupItem_Scroll& original = MakeScrollTemplate();
  game::Inventory& carried = MakeInventory("Carried");
  // The carrier stands exactly where both scrolls land, so each is collected on landing without
  // anyone moving.
  MakeCarrier(carried, {3.f, 0.f, 0.f});

  // SetGear is left out on purpose: with no piece there is nothing to add to the library and no
  // pop-up to wait for.
  auto* empty = dynamic_cast<game::PickupItem_Scroll*>(original.Create(Vec3(0.f), {3.f, 0.f, 0.f}, 1));
  Seconds(0.6f);
  EXPECT_FALSE(empty->object().activeSelf()) << "collected on landing, at once";
  EXPECT_TRUE(library.CollectedGear().empty());

  auto* scroll = dynamic_cast<game::PickupItem_Scroll*>(original.Create(Vec3(0.f), {3.f, 0.f, 0.f}, 1));
  scroll->SetGear(&piece);
  // Long enough for the flight and the pickup but not for the pop-up. The object has to stay
  // active to play it, while the scroll's own graphic is already hidden.
  Seconds(0.6f);
  ASSERT_EQ(library.CollectedGear().size(), 1u);
  EXPECT_EQ(library.CollectedGear()[0].get(), &piece);
  EXPECT_TRUE(scroll->object().activeSelf()) << "popping up";
  EXPECT_FALSE(scroll->graphic->activeSelf());
  Seconds(0.5f);
  EXPECT_FALSE(scroll->object().activeSelf());
  // The piece is cleared and the graphic switched back on when the scroll leaves; otherwise a
  // reused scroll would carry the old piece or fly unseen.
  EXPECT_EQ(scroll->targetGear.get(), nullptr);
  EXPECT_TRUE(scroll->graphic->activeSelf()) << "ready for the next throw";
}

TEST_F(EnemySquadTest, ASoldiersDropThrowsTheFirstPickupAtDeathAndTheOthersDropRateApart) {
  game::ItemType& coin = MakeType("Coin", false);
  game::PickupItem_Item& coins = MakePickupTemplate(coin);
  // The drop goes on the template before Spawn, so the spawned soldier has it too.
  auto& drop = goblin.object().AddComponent<game::ItemDrop>();
  drop.item = &coins;
  drop.count = 3;
  drop.dropRate = 0.2f;
  drop.dropRadius = 2.f;
  game::Soldier& s = Spawn(goblin, {0.f, 0.f, 0.f});
  Frame();
  s.TakeDamage(1000, game::DamageType::Normal);
  EXPECT_EQ(Live<game::PickupItem_Item>().size(), 1u);
  // With a rate of 0.2 the throws come at 0, 0.2 and 0.4 seconds after death. The checks fall at
  // 0.15, 0.21 and 0.41, just before the second throw and just after the second and third.
  Seconds(0.15f);
  EXPECT_EQ(Live<game::PickupItem_Item>().size(), 1u);
  Seconds(0.06f);
  EXPECT_EQ(Live<game::PickupItem_Item>().size(), 2u);
  Seconds(0.2f);
  EXPECT_EQ(Live<game::PickupItem_Item>().size(), 3u);
  // Lets the last pickup land, since one still in flight would be measured too close to the
  // soldier.
  Seconds(0.6f);
  for (game::PickupItem_Item* p : Live<game::PickupItem_Item>()) {
    const float away = glm::length(engine::Vec2(p->transform().position().x, p->transform().position().z));
    // The soldier died at the origin, so the length is the distance thrown. It lies between 0.7 of
    // the radius and the whole of it, here 1.4 to 2 units, with 0.01 to spare.
    EXPECT_GE(away, 0.7f * 2.f - 0.01f);
    EXPECT_LE(away, 2.f + 0.01f);
  }
}

}  // namespace
