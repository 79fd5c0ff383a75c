// The pot: deliveries capped by the ranks' free points, batches turned into reservations at once,
// leftovers kept (also across a restart), the end of a delivery (by itself or by leaving) followed
// by production two seconds later, the hints when nothing was delivered, animals taken only with a
// free point, and the requirement board's open and lock rules.

#include "game/world/Pot.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationController.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "game/framework/ScriptableTransform.h"
#include "game/world/Animal.h"
#include "game/world/requirementTab.h"
#include "game/world/requirmentSlot.h"
#include "support/RankFixture.h"

namespace {

using game::SoldierAttackType;

// The numbers the tests build on: a swordsman costs 3 wood and goes to the melee rank with 2
// points, a rider costs 1 sheep and goes to the special rank with 1. Six wood therefore fill the
// first and one sheep the second.
class PotTest : public testsupport::RankFixture {
 protected:
  static constexpr float kDepleteRate = 0.1f;
  static constexpr float kSpawnRate = 0.5f;

  // A pot over the melee and special ranks; every step takes up to `perStep` units of each type.
  game::Pot& MakePot(float perStep = 20.f, std::vector<game::SoldierRank*> ranks = {}) {
    // Stays open until the function returns, so the pot gets its ranks, rates and curve inside the
    // same batch that creates it.
    engine::Runtime::Batch batch(runtime);
    engine::Object& root = CreateObject("Pot");
    root.transform().SetPosition({0.f, 0.f, 0.f});
    engine::Object& model = runtime.CreateObject("Model", &root);
    auto& controller = model.AddComponent<engine::AnimationController>();
    controller.parameters = {{game::Pot::kSpawnParameter, engine::AnimatorParameterType::Bool}};
    auto& pot = root.AddComponent<game::Pot>();
    pot.collectRadius = 0.5f;
    pot.depleteRate = kDepleteRate;
    pot.spawnRate = kSpawnRate;
    // A flat curve makes each step ask for the same amount however long the visit lasts. The
    // default of 20 is more than any test here carries, so the free points set the limit, not the
    // step.
    pot.vpcCurve = engine::AnimationCurve::Constant(0.f, 10.f, perStep);
    // A test that restarts passes its own rank, made after the restart, instead of falling back on
    // the fixture's two.
    if (ranks.empty()) ranks = {&melee, &special};
    for (game::SoldierRank* rank : ranks) pot.soldierRanks.emplace_back(rank);
    pot.marchBtn_anim = march;
    return pot;
  }
  game::Animal& MakeSheep() {
    engine::Object& o = templates->CreateObject("Sheep");
    auto& animal = o.AddComponent<game::Animal>();
    animal.Type = &sheep;
    animal.pickUpCurve = engine::AnimationCurve::Linear(0.f, 0.f, 0.3f, 1.f);
    animal.initialPoolSize = 2;
    // The object built above serves as the template; the animal handed to the test is the one
    // Create brings out at the given place.
    game::Animal* live = animal.Create({3.f, 0.f, 0.f}, 1.f, {});
    EXPECT_NE(live, nullptr);
    return *live;
  }
  static bool Attention(const game::SoldierRank& rank) {
    return rank.object().GetComponent<engine::Animation>()->IsPlaying(game::SoldierRank::kAttentionClip);
  }

  // The order of these members matters, since they are initialised from top to bottom: the
  // recruits need their item types, the ranks their levels and the carrier its inventory.
  game::ItemType& sheep = MakeType("Sheep");
  game::SoldierData& swordsman = MakeRecruit("Swordsman", wood, SoldierAttackType::Melee, 3);
  game::SoldierData& rider = MakeRecruit("RamRider", sheep, SoldierAttackType::Special, 1);
  game::ScriptableInt& meleeLevel = MakeLevel("MeleeRank");
  game::ScriptableInt& specialLevel = MakeLevel("SpecialRank");
  game::SoldierRank& melee = MakeRank(meleeLevel, {.capacities = {2}});
  game::SoldierRank& special = MakeRank(specialLevel, {.attack = SoldierAttackType::Special, .capacities = {1}});
  engine::Ref<engine::Animation> march = [this] {
    auto& clips = CreateObject("MarchButton").AddComponent<engine::Animation>();
    clips.AddClip("March_Hint", 0.5f);
    return engine::Ref<engine::Animation>(clips);
  }();  // gone after a restart
  game::Inventory& carried = MakeInventory("items/PlayerInventory", 20);
  game::Container& carrier = MakeCarrier(carried, {0.f, 0.f, 3.f});
};

TEST_F(PotTest, AStepTakesNoMoreThanTheRankCanHoldAndProductionPlacesASoldierEverySpawnRate) {
  game::Pot& pot = MakePot();
  ASSERT_TRUE(carried.TryAdd(wood, 10));
  // Filling the melee rank takes 2 points x 3 units = 6, so 6 is enough and 5 is not.
  EXPECT_TRUE(pot.CanFill(wood, 6));
  EXPECT_FALSE(pot.CanFill(wood, 5));
  // The first step runs inside TriggerEnter, before any frame. It could take 20 but takes 6 of the
  // 10, and both batches become soldiers waiting to be made at once, so nothing stays stored.
  pot.TriggerEnter(carrier);
  EXPECT_EQ(carried.GetAmount(wood), 4) << "two free points of three units each";
  EXPECT_EQ(pot.StoredCount(wood), 0);
  EXPECT_EQ(pot.InSpawnSoldiers().size(), 2u);
  // Reserved points count as taken, although no soldier stands in the rank yet.
  EXPECT_EQ(melee.LeftSpace(), 0);
  EXPECT_FALSE(pot.HasSpace(wood));
  // Just past one step interval: the second step finds no free point, which ends the delivery and
  // starts production without the carrier leaving.
  Seconds(kDepleteRate + 0.02f);
  EXPECT_FALSE(pot.Delivering()) << "the next step moved nothing";
  EXPECT_EQ(carried.GetAmount(wood), 4);
  EXPECT_TRUE(pot.Producing());

  // Production waits out the delay and the brewing before the first soldier. The check 0.1 seconds
  // short of that sum shows neither is skipped; the next soldier then follows after one spawn
  // interval.
  Seconds(game::Pot::kProductionDelay + game::Pot::kBrewSeconds - 0.1f);
  EXPECT_EQ(melee.currentRankIndex, 0) << "the pot brews before the first soldier";
  Seconds(0.1f);
  EXPECT_EQ(melee.currentRankIndex, 1);
  Seconds(kSpawnRate);
  EXPECT_EQ(melee.currentRankIndex, 2);
  // currentRankIndex moves on when a soldier is given its place, while SoldierCount is checked
  // once the token has had time to arrive.
  Seconds(kTokenSeconds + 0.1f);
  EXPECT_EQ(melee.SoldierCount(), 2);
  EXPECT_FALSE(pot.Producing());
}

TEST_F(PotTest, LeftoversOfAPartialBatchStayInThePotAcrossVisitsAndRestarts) {
  {
    game::Pot& pot = MakePot();
    ASSERT_TRUE(carried.TryAdd(wood, 2));
    pot.TriggerEnter(carrier);
    Seconds(0.5f);
    // Two wood is less than the 3 a swordsman costs. The pot still takes them, but reserves no
    // point and has nothing to produce.
    EXPECT_EQ(pot.StoredCount(wood), 2);
    EXPECT_TRUE(pot.InSpawnSoldiers().empty());
    EXPECT_FALSE(pot.Producing());
  }
  Restart({&meleeLevel});
  EXPECT_EQ(prefs.GetInt("Pot_Wood"), 2);
  game::Container& back = MakeCarrier(carried, {0.f, 0.f, 3.f});
  game::SoldierRank& rank = MakeRank(meleeLevel, {.capacities = {2}});
  game::Pot& pot = MakePot(20.f, {&rank});
  EXPECT_EQ(pot.StoredCount(wood), 2);
  // One more wood joins the two restored: 2 + 1 = 3 is a full batch, so the store drops to zero
  // and one soldier is reserved.
  ASSERT_TRUE(carried.TryAdd(wood, 1));
  pot.TriggerEnter(back);
  EXPECT_EQ(pot.StoredCount(wood), 0);
  EXPECT_EQ(pot.InSpawnSoldiers().size(), 1u);
  game::LevelLoad::CallSave();
  // Nothing is stored, yet the 3 units behind the waiting soldier are written. Saving the stored
  // count alone would lose them if the game stopped before production.
  EXPECT_EQ(prefs.GetInt("Pot_Wood"), 3) << "a soldier not yet made keeps its units saved";
}

TEST_F(PotTest, LeavingMidDeliveryEndsItAtOnceAndProductionFollows) {
  // Three units a step split the 6 wood into two steps, which leaves something to be interrupted.
  game::Pot& pot = MakePot(3.f);
  ASSERT_TRUE(carried.TryAdd(wood, 6));
  pot.TriggerEnter(carrier);
  EXPECT_EQ(carried.GetAmount(wood), 3);
  // No frame has run since entering, so the second step has not come. Leaving has to close the
  // delivery itself and start production for the one batch taken.
  pot.TriggerExit(carrier);
  EXPECT_FALSE(pot.Delivering());
  EXPECT_TRUE(pot.Producing());
  Seconds(1.f);
  EXPECT_EQ(carried.GetAmount(wood), 3) << "nothing more is taken once the carrier left";

  pot.TriggerEnter(carrier);
  EXPECT_FALSE(pot.Delivering()) << "entering while the pot produces does nothing";
  Seconds(game::Pot::kProductionDelay + game::Pot::kBrewSeconds);
  EXPECT_EQ(melee.currentRankIndex, 1);
}

TEST_F(PotTest, AVisitThatDeliversNothingHintsTheFirstRankWithRoomOrTheMarchWhenAllAreFull) {
  game::Pot& pot = MakePot();
  ASSERT_TRUE(carried.TryAdd(wood, 6));
  pot.TriggerEnter(carrier);  // the pot meets wood, and the melee rank fills up
  // Long enough for both soldiers to be made and arrive, so the next visit meets a pot that is no
  // longer producing.
  Seconds(game::Pot::kProductionDelay + game::Pot::kBrewSeconds + 2 * kSpawnRate + kTokenSeconds);
  ASSERT_EQ(melee.SoldierCount(), 2);
  pot.TriggerExit(carrier);

  // The special rank has room, but the pot has never met a sheep: only the ranks of types it met count.
  pot.TriggerEnter(carrier);
  EXPECT_TRUE(march->IsPlaying("March_Hint"));
  EXPECT_FALSE(Attention(melee));
  pot.TriggerExit(carrier);

  // Emptying the melee rank gives it room while the carrier still has no wood. Nothing can be
  // delivered, and the hint now goes to the rank instead of the march button.
  melee.GiveSoldiers();
  pot.TriggerEnter(carrier);
  EXPECT_TRUE(Attention(melee));
}

TEST_F(PotTest, AnAnimalIsTakenOnlyWhileItsRankHasAFreePoint) {
  game::Pot& pot = MakePot();
  // Takes the single point of the special rank without making a soldier; a reservation alone is
  // enough to refuse the animal.
  special.ReservePoint();  // the special rank is full
  game::Animal& animal = MakeSheep();
  ASSERT_TRUE(carrier.PickAnimal(animal));
  pot.TriggerEnter(carrier);
  EXPECT_TRUE(carrier.HasAnimal());
  EXPECT_TRUE(pot.InSpawnSoldiers().empty());

  // The carrier has to leave first, since the pot acts on entering. GiveSoldiers frees the
  // reserved point, and the same animal is then accepted.
  pot.TriggerExit(carrier);
  special.GiveSoldiers();
  pot.TriggerEnter(carrier);
  EXPECT_FALSE(carrier.HasAnimal());
  // A rider costs one sheep, so one animal is a full batch and takes the rank's only point
  // straight away.
  ASSERT_EQ(pot.InSpawnSoldiers().size(), 1u);
  EXPECT_EQ(pot.InSpawnSoldiers()[0].get(), &rider);
  EXPECT_EQ(special.LeftSpace(), 0);
}

class RequirementTabTest : public PotTest {
 protected:
  // Builds a board whose rows come from levelSoldiers, one slot for the swordsman's wood and one
  // for the rider's sheep. The slot is made among the templates, outside the live scene's board,
  // and its three parts are wired by hand.
  game::requirementTab& MakeTab() {
    engine::Object& slotObject = templates->CreateObject("Slot");
    auto& slot = slotObject.AddComponent<game::requirmentSlot>();
    slot.num_txt = &templates->CreateObject("Num", &slotObject).AddComponent<engine::TextMesh>();
    slot.item_img = &templates->CreateObject("Item", &slotObject).AddComponent<engine::Image>();
    slot.soldier_img = &templates->CreateObject("Soldier", &slotObject).AddComponent<engine::Image>();
    player.transform = &CreateObject("Walker");
    engine::Runtime::Batch batch(runtime);
    engine::Object& board = CreateObject("Board");
    board.transform().SetPosition({5.f, 0.f, 0.f});
    engine::Object& content = runtime.CreateObject("Content", &board);
    auto& clips = content.AddComponent<engine::Animation>();
    for (const char* clip :
         {game::requirementTab::kOpenClip, game::requirementTab::kIdleClip, game::requirementTab::kCloseClip})
      clips.AddClip(clip, 0.2f);
    clips_ = &clips;
    auto& tab = board.AddComponent<game::requirementTab>();
    tab.content = &content;
    tab.entranceSize = {1.f, 2.f};
    // Relative to the board at (5, 0, 0), so the entrance is centred on (5, 0, 2).
    tab.entranceOffset = {0.f, 0.f, 2.f};
    tab.playerTransform = &player;
    tab.levelSoldiers = {&swordsman, &rider};
    tab.slot_pref = &slot;
    return tab;
  }
  void WalkTo(engine::Vec3 at) {
    player.transform->transform().SetPosition(at);
    // Longer than the 0.2 seconds given to each clip, so a clip started by the move has ended
    // before the test looks.
    Seconds(0.25f);
  }
  // The board's clip when it changed since the last call, else empty.
  std::string Played() {
    std::string now = clips_->currentClip();
    if (now == last_) return "";
    last_ = now;
    return now;
  }

  game::ScriptableTransform& player = CreateAsset<game::ScriptableTransform>("framework/PlayerPosition");
  engine::Animation* clips_ = nullptr;
  std::string last_;
};

TEST_F(RequirementTabTest, TheBoardOpensOnceAsThePlayerWalksInClosesAsTheyLeaveAndIgnoresThemWhileLocked) {
  game::requirementTab& tab = MakeTab();
  WalkTo({20.f, 0.f, 20.f});
  EXPECT_FALSE(tab.isOpen) << "the board starts open and closes on the first check";
  EXPECT_EQ(Played(), game::requirementTab::kCloseClip);

  // 1.5 from the entrance's centre along z and still inside, so the size of 2 reaches out from the
  // centre and is not the full depth.
  WalkTo({5.5f, 0.f, 3.5f});
  EXPECT_TRUE(tab.isOpen);
  EXPECT_EQ(Played(), game::requirementTab::kIdleClip) << "the open clip has run and the idle one follows";
  WalkTo({5.4f, 0.f, 3.f});
  EXPECT_EQ(Played(), "") << "standing inside plays nothing more";

  // Locking closes an open board at once, without waiting for a frame or for the player to leave.
  tab.Lock(true);
  EXPECT_FALSE(tab.isOpen);
  EXPECT_EQ(Played(), game::requirementTab::kCloseClip);
  WalkTo({20.f, 0.f, 20.f});
  WalkTo({5.f, 0.f, 2.f});
  EXPECT_FALSE(tab.isOpen) << "a locked board ignores the player";
  EXPECT_EQ(Played(), "");
  // The player already stands in the entrance from the last walk. Unlocking makes the next check
  // count again, so the board opens without a new step in.
  tab.Lock(false);
  Frame();
  EXPECT_TRUE(tab.isOpen);
}

TEST_F(RequirementTabTest, ARowPerKindShowsItsItemTheCountAndTheSoldier) {
  game::requirementTab& tab = MakeTab();
  const game::requirmentSlot* row = tab.SlotOf(wood);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->num_txt->text, "x3");
  EXPECT_EQ(row->item_img->sprite, "Wood");
  EXPECT_EQ(row->soldier_img->sprite, "sword");
  // Replaces the count of an existing row: the sheep row would start at 1, the rider's price, and
  // now reads 4.
  tab.UpdateRequirements(sheep, 4);
  EXPECT_EQ(tab.SlotOf(sheep)->num_txt->text, "x4");
}

}  // namespace
