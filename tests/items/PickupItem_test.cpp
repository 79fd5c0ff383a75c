// Pickups: thrown along an arc, collectable only once landed and settled, collected into the
// carrier's inventory through its "Catcher" collider, bouncing off a full carrier, timing out,
// and currency going into its purse.

#include "game/items/PickupItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "game/items/PickupItem_Currency.h"
#include "game/items/PickupItem_Item.h"
#include "support/ItemsFixture.h"

namespace {

using engine::Vec3;
using game::PickupItem_Item;

// Throws pickups from a template and steps frames to see when they can be collected and what
// becomes of them. The collider's enabled flag is the signal the tests wait for: off in flight, on
// once settled, off again when taken. Contact with a container comes from physics, so frames are
// stepped after each move of the carrier. Several tests park the carrier at x 10, out of reach, to
// keep landing and collecting apart.
class PickupItemTest : public testsupport::ItemsFixture {
 protected:
  bool Collectable(const game::PickupItem& p) const { return p.col->enabled(); }
  // Steps frames until the pickup can be collected; false if it never becomes so within 3 s.
  bool UntilCollectable(const game::PickupItem& p) {
    for (int i = 0; i < 180; ++i) {
      if (Collectable(p)) return true;
      Frame();
    }
    return false;
  }
  float Now() const { return static_cast<float>(const_cast<engine::Runtime&>(runtime).time().time()); }

  game::ItemType& wood = MakeType("Wood");
  game::Inventory& carried = MakeInventory("items/PlayerInventory", 10);
  // The throw lasts 0.5 s, which the landing time is measured against.
  PickupItem_Item& woodPickup = MakePickupTemplate(wood, 0.5f);
};

TEST_F(PickupItemTest, APickupCannotBeCollectedInTheAirAndBecomesCollectableTwoFramesAfterLanding) {
  game::Container& carrier = MakeCarrier(carried, {0, 0, 0});
  auto* pickup = static_cast<PickupItem_Item*>(woodPickup.Create({3, 0, 0}, {0, 0, 0}, 1));
  ASSERT_NE(pickup, nullptr);
  EXPECT_FALSE(Collectable(*pickup));

  int frame = 0, landedAt = -1, collectableAt = -1;
  // The frame limit makes a pickup that never settles fail the test instead of hanging it.
  while (collectableAt < 0 && frame < 120) {
    Frame();
    ++frame;
    // No clip is current during the throw, so the first one to appear marks the landing.
    if (landedAt < 0 && !pickup->anim->currentClip().empty()) landedAt = frame;
    if (Collectable(*pickup)) collectableAt = frame;
    if (collectableAt < 0) {
      // The carrier stands on the landing spot all along, so a pickup taken too early would show
      // in this count.
      ASSERT_EQ(carried.GetAmount(wood), 0) << "collected in the air at frame " << frame;
    }
  }
  ASSERT_GE(landedAt, 0);
  EXPECT_EQ(collectableAt - landedAt, 2);
  EXPECT_NEAR(landedAt * kFrameTime, 0.5f, 1.5f * kFrameTime) << "the throw lasts its curve; landed at " << landedAt;
  EXPECT_EQ(pickup->transform().position(), Vec3(0, 0.25f, 0)) << "at the target, at the curve's last height";
  EXPECT_EQ(pickup->anim->currentClip(), "Land");

  // Standing on the landing spot, the carrier takes it at the next physics step.
  Frames(2);
  EXPECT_EQ(carried.GetAmount(wood), 1);
  (void)carrier;
}

TEST_F(PickupItemTest, ACarrierWithRoomCountsTheUnitAtOnceAndPullsThePickupInBeforeItIsPicked) {
  game::Container& carrier = MakeCarrier(carried, {10, 0, 0}, /*pickDuration=*/0.2f);
  std::vector<std::string> picked;
  (void)carrier.ItemPickEvent.Add([&](game::ItemType& t) { picked.push_back(t.Name); });
  auto* pickup = static_cast<PickupItem_Item*>(woodPickup.Create({3, 0, 0}, {0, 0, 0}, 1));
  ASSERT_TRUE(UntilCollectable(*pickup));

  // Near enough to touch, but off the pickup's centre, which leaves it a distance to fly.
  carrier.transform().SetPosition({0.6f, 0, 0});
  Frames(2);
  // The count rises when the pull begins and the event follows when it ends, so the place in the
  // inventory is already taken while the pickup is in the air.
  ASSERT_EQ(carried.GetAmount(wood), 1);
  EXPECT_FALSE(Collectable(*pickup));
  EXPECT_TRUE(picked.empty()) << "still flying in";
  carrier.transform().SetPosition({2, 0, 0});  // the pull follows the carrier
  Seconds(0.2f);
  EXPECT_EQ(picked, std::vector<std::string>{"Wood"});
  EXPECT_FALSE(pickup->object().activeSelf()) << "back in its pool";
  // It ends one unit above where the carrier is now, not where the pull began.
  EXPECT_NEAR(glm::distance(pickup->transform().position(), Vec3(2, 1, 0)), 0.f, 1e-4f);
  EXPECT_EQ(carried.GetAmount(wood), 1) << "one unit whatever the pickup's value";
}

TEST_F(PickupItemTest, AFullCarrierMakesAPickupBounceOncePerContactNeverTwiceAtOnceAndNeverInTheAir) {
  carried.SetCapacity(1);
  carried.TryAdd(wood, 1);
  game::Container& carrier = MakeCarrier(carried, {10, 0, 0});
  auto* pickup = static_cast<PickupItem_Item*>(woodPickup.Create({3, 0, 0}, {0, 0, 0}, 1));
  engine::Transform& graphic = pickup->graphic->transform();

  // Called directly, because the disabled collider produces no contact during the throw.
  pickup->Collect(carrier);  // a touch in the air
  Frame();
  EXPECT_FALSE(pickup->currentBounce) << "no bounce while thrown";
  ASSERT_TRUE(UntilCollectable(*pickup));
  EXPECT_EQ(graphic.localPosition(), Vec3(0.f));

  // Makes a fresh contact: two frames away end the old one, two frames at the origin begin the
  // next. A carrier that stayed put would not cause another bounce.
  auto touch = [&] {
    carrier.transform().SetPosition({10, 0, 0});
    Frames(2);
    carrier.transform().SetPosition({0, 0, 0});
    Frames(2);
  };
  touch();
  ASSERT_TRUE(pickup->currentBounce);
  const float bounceStart = Now();
  EXPECT_GT(graphic.position().y, 0.25f) << "up in the air";
  touch();  // a second contact while bouncing
  while (pickup->currentBounce && Now() - bounceStart < 1.f) Frame();
  // The start is read only after touch has stepped its frames, so the measured time can differ
  // from 0.3 s by a few frames.
  EXPECT_NEAR(Now() - bounceStart, 0.3f, 4 * kFrameTime) << "one bounce of the curve's length, not restarted";
  EXPECT_NEAR(graphic.position().y, 0.25f, 1e-4f) << "back at rest";

  touch();  // a new contact after it settled
  EXPECT_TRUE(pickup->currentBounce);
  EXPECT_EQ(carried.GetAmount(wood), 1);
  EXPECT_TRUE(Collectable(*pickup)) << "a refused pickup stays on the ground";
}

TEST_F(PickupItemTest, ALandedPickupWithATimeLimitDisappearsAfterItUncollected) {
  // Set on the template before Create, so that the thrown copy has the limit.
  woodPickup.hasTimeLimit = true;
  woodPickup.timeLimit = 1.5f;
  auto* pickup = woodPickup.Create({3, 0, 0}, {0, 0, 0}, 1);
  ASSERT_TRUE(UntilCollectable(*pickup));
  // Taken when the pickup becomes collectable, two frames after landing, which the tolerance of
  // two frames allows for.
  const float landed = Now();
  while (pickup->object().activeSelf() && Now() - landed < 3.f) Frame();
  EXPECT_NEAR(Now() - landed, 1.5f, 2 * kFrameTime);

  // Reused from its pool, the copy is thrown afresh and not collectable in the air.
  auto* again = woodPickup.Create({-3, 0, 0}, {0, 0, 2}, 1);
  EXPECT_EQ(again, pickup);
  EXPECT_FALSE(Collectable(*again));
}

TEST_F(PickupItemTest, AnUncollectedPickupShrinksAwayOverItsFadeTimeAndComesBackFullSizeFromItsPool) {
  woodPickup.hasTimeLimit = true;
  woodPickup.timeLimit = 1.f;
  woodPickup.fadeTime = 0.4f;
  auto* pickup = woodPickup.Create({3, 0, 0}, {0, 0, 0}, 1);
  ASSERT_TRUE(UntilCollectable(*pickup));
  const engine::Transform& graphic = pickup->graphic->transform();
  // The fade fills the last 0.4 s of the 1 s limit, so it begins at 0.6 s. At 0.5 s the size is
  // still full, at 0.8 s it is 1 - 0.2 / 0.4 = 0.5, and at 1.05 s the pickup is gone.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(graphic.localScale().x, 1.f) << "not yet fading";
  Seconds(0.3f);
  EXPECT_NEAR(graphic.localScale().x, 0.5f, 0.1f) << "halfway through its fade";
  Seconds(0.25f);
  EXPECT_FALSE(pickup->object().activeSelf());
  auto* again = woodPickup.Create({-3, 0, 0}, {0, 0, 2}, 1);
  ASSERT_EQ(again, pickup);
  // Without a reset on reuse, the copy would return at the size it had shrunk to.
  EXPECT_FLOAT_EQ(again->graphic->transform().localScale().x, 1.f);
}

TEST_F(PickupItemTest, TheCarriersPullTakesLandedPickupsInReachButNotFartherOnesNorAnyWhenFull) {
  game::Container& carrier = MakeCarrier(carried, {0, 0, 0});
  carrier.pullRadius = 2.f;
  // Reached: 2 units to the pickup's trigger of radius 0.5; out of reach beyond.
  auto* near = woodPickup.Create({0, 0, 3}, {2.2f, 0, 0}, 1);
  auto* far = woodPickup.Create({0, 0, 3}, {-3.f, 0, 0}, 1);
  ASSERT_TRUE(UntilCollectable(*near));
  Frames(3);
  EXPECT_EQ(carried.GetAmount(wood), 1);
  EXPECT_TRUE(Collectable(*far)) << "left lying out of reach";

  // The unit just pulled in plus these 9 fill all 10 places.
  carried.TryAdd(wood, 9);
  // Now well within reach, so only the full inventory can keep it on the ground.
  far->transform().SetPosition({-1.5f, 0, 0});
  Frames(3);
  EXPECT_EQ(carried.GetAmount(wood), 10);
  EXPECT_TRUE(Collectable(*far)) << "a full carrier leaves it lying";
  EXPECT_FALSE(static_cast<PickupItem_Item*>(far)->currentBounce) << "and does not make it bounce from afar";
}

TEST_F(PickupItemTest, ACollectedPickupIsNotRemovedByItsTimeLimitWhileItFliesIn) {
  woodPickup.hasTimeLimit = true;
  woodPickup.timeLimit = 0.1f;
  game::Container& carrier = MakeCarrier(carried, {10, 0, 0}, /*pickDuration=*/0.5f);
  int picked = 0;
  (void)carrier.ItemPickEvent.Add([&](game::ItemType&) { ++picked; });
  auto* pickup = woodPickup.Create({3, 0, 0}, {0, 0, 0}, 1);
  ASSERT_TRUE(UntilCollectable(*pickup));
  carrier.transform().SetPosition({0.6f, 0, 0});
  // The contact has to come within these two frames, since after 0.1 s the pickup would time out
  // uncollected.
  Frames(2);
  ASSERT_EQ(carried.GetAmount(wood), 1);
  // This is past the 0.1 s limit but short of the 0.5 s pull; the second wait reaches 0.6 s and so
  // covers the arrival.
  Seconds(0.3f);
  EXPECT_TRUE(pickup->object().activeSelf()) << "still flying into the carrier";
  Seconds(0.3f);
  EXPECT_EQ(picked, 1);
}

TEST_F(PickupItemTest, CurrencyGoesIntoItsPurseAndWhatDoesNotFitIsLost) {
  game::ItemType& coin = MakeType("Coin", /*takeSpace=*/false);
  game::Inventory& purse = MakeInventory("items/CoinPurse", 5);
  engine::Object& o = templates->CreateObject("CoinPickup");
  auto& col = o.AddComponent<engine::SphereCollider>();
  col.isTrigger = true;
  auto& coins = o.AddComponent<game::PickupItem_Currency>();
  coins.col = &col;
  coins.type = &coin;
  coins.targetInventory = &purse;
  // Rises from 0 to 1 over 0.3 s, which is also how long the throw lasts.
  coins.dropCurve = engine::AnimationCurve::Linear(0.f, 0.f, 0.3f, 1.f);
  // The carrier supplies only the touch; the coins go to the inventory set on the pickup.
  MakeCarrier(carried, {0, 0, 0});

  // The value of 8 counts in full here, whereas an item pickup brings one unit whatever its value.
  auto* pickup = coins.Create({2, 0, 0}, {0, 0, 0}, 8);
  ASSERT_TRUE(UntilCollectable(*pickup));
  Frames(2);
  // Of the 8 coins 5 fit, and the other 3 go with the pickup, which does not stay on the ground
  // for later.
  EXPECT_EQ(purse.GetAmount(coin), 5);
  EXPECT_FALSE(pickup->object().activeSelf());
  EXPECT_EQ(carried.currentCount, 0) << "not the carrier's";
}

}  // namespace
