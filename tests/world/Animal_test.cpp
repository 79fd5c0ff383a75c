// Animals and their spawner: the catch zone opens the moment the player level allows it, a carrier
// holds one animal at a time, a dropped animal wanders back around its spawn point, an animal thrown
// into a pot goes back to its pool and the spawner stays empty until its respawn time, and the drop
// key and drop event put the held animal down.

#include "game/world/Animal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/framework/ScriptableBool.h"
#include "game/framework/ScriptableEvent.h"
#include "game/framework/ScriptableInt.h"
#include "game/world/AnimalSpawner.h"
#include "game/world/WorldDump.h"
#include "support/StationsFixture.h"

namespace {

using engine::Vec3;
using game::AnimalStatus;

constexpr float kArcSeconds = 0.5f;  // the pick-up and drop arcs of the test animal
constexpr float kHeight = 1.5f;      // how high above the hold point it is held

// Animals are built as templates and brought to life with Create, while the carrier is built
// directly in the running scene. Both share the level, flag and event assets below, so a test can
// drive and observe them through those assets.
class AnimalTest : public testsupport::StationsFixture {
 protected:
  AnimalTest() { level.saveKey = "PlayerLevel"; }

  // An animal template: a model with a controller (an int "State" and a trigger "Munch") and a catch
  // zone of radius 0.5, walking at moveSpeed.
  game::Animal& MakeAnimalTemplate(int minLvl, float moveSpeed = 0.f) {
    engine::Object& o = templates->CreateObject("Sheep");
    engine::Object& model = templates->CreateObject("Graphic", &o);
    auto& controller = model.AddComponent<engine::AnimationController>();
    controller.parameters = {{"State", engine::AnimatorParameterType::Int},
                             {"Munch", engine::AnimatorParameterType::Trigger}};
    engine::Object& zoneObject = templates->CreateObject("Zone", &o);
    auto& trigger = zoneObject.AddComponent<engine::SphereCollider>();
    // A trigger reports the carrier's overlap without pushing it away, so Walk can put the carrier
    // right on top of the animal.
    trigger.isTrigger = true;
    trigger.radius = 0.5f;
    auto& zone = zoneObject.AddComponent<game::InteractZone>();
    zone.col = &trigger;
    auto& animal = o.AddComponent<game::Animal>();
    animal.Type = &sheep;
    animal.graphic = &model;
    animal.zone = &zone;
    // The default speed of 0 keeps the animal where it was created, which lets a test state exact
    // positions.
    animal.moveSpeed = moveSpeed;
    animal.rotationSpeed = 10.f;
    // The curve runs from 0 to 1 over half a second, and its length is the length of the arc that
    // ArcOver waits out.
    animal.pickUpCurve = engine::AnimationCurve::Linear(0.f, 0.f, kArcSeconds, 1.f);
    animal.height = kHeight;
    animal.moveDelayRange = {1.f, 2.f};
    // Animals made from the template refer to the fixture's level asset, so one SetValue reaches
    // them directly.
    animal.playerLvl = &level;
    // With a minimum of 0 the animal is open to catching without the test setting a level.
    animal.minLvl = minLvl;
    return animal;
  }

  // The player's carrier with its hold point, holding flag, drop event and a controller that has
  // the holding pose's parameter.
  game::Container& MakeHolder(Vec3 at) {
    game::Container& carrier = MakePlayer(carried, at);
    // The batch lasts until the return, so the pose, hold point, flag and event are all wired by
    // the time it ends.
    engine::Runtime::Batch batch(runtime);
    engine::Object& model = runtime.CreateObject("Model", &carrier.object());
    auto& pose = model.AddComponent<engine::AnimationController>();
    pose.parameters = {{"IsHolding", engine::AnimatorParameterType::Bool}};
    engine::Object& holdPoint = runtime.CreateObject("HoldPoint", &model);
    // The hold point is 1 above the model's origin and the animal hangs kHeight above that, so a
    // held animal is 1 + 1.5 = 2.5 above the carrier's base.
    holdPoint.transform().SetLocalPosition({0.f, 1.f, 0.f});
    carrier.anim = &pose;
    carrier.animalHoldPoint = &holdPoint;
    carrier.animalHold = &holding;
    carrier.animalDrop = &dropEvent;
    return carrier;
  }

  // Sets the position at once and syncs physics before stepping, so the zones are tested against
  // the new place in the two frames that follow.
  void Walk(game::Container& carrier, Vec3 to) {
    carrier.transform().SetPosition(to);
    engine::Physics::SyncTransforms();
    Frames(2);
  }
  // Walks onto the animal and stays until the pick-up arc is over.
  void Catch(game::Container& carrier, game::Animal& animal) {
    // The position is read once, before the frames run. That is enough even for a walking animal,
    // which covers far less than its zone's radius in two frames.
    Walk(carrier, animal.transform().position());
    ArcOver();
  }
  // Steps a little past the end of an arc that starts now.
  void ArcOver() { Seconds(kArcSeconds + 0.1f); }

  static float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
  // How far the model's up points down (1: on its back).
  static float UpsideDown(const game::Animal& animal) {
    // The dot product with straight down gives 1 on its back, 0 on its side and -1 on its feet.
    return glm::dot(animal.graphic->transform().up(), Vec3(0.f, -1.f, 0.f));
  }

  game::ItemType& sheep = MakeType("Sheep");
  game::Inventory& carried = MakeInventory("items/PlayerInventory", 10);
  game::ScriptableInt& level = CreateAsset<game::ScriptableInt>("framework/PlayerLevel");
  // The carrier raises this flag when it picks an animal up and lowers it when its hands are empty
  // again, whether by drop, drop event or removal.
  game::ScriptableBool& holding = CreateAsset<game::ScriptableBool>("player/IsHolding");
  game::ScriptableEvent& dropEvent = CreateAsset<game::ScriptableEvent>("player/AnimalDrop");
  engine::Input keys{runtime};
};

TEST_F(AnimalTest, TheCatchZoneOpensTheMomentThePlayerLevelReachesTheAnimalsMinimum) {
  level.SetValue(2);
  game::Animal& animal = *MakeAnimalTemplate(3).Create({0, 0, 0}, 2.f, nullptr);
  // The carrier is placed on the animal from the start, so it never walks in later. The catch
  // after the unlock must therefore come from the opening zone finding someone already inside.
  game::Container& carrier = MakeHolder({0, 0, 0});
  Frames(10);
  EXPECT_FALSE(animal.zone->IsActive());
  EXPECT_EQ(animal.Status(), AnimalStatus::Locked);
  EXPECT_FALSE(carrier.HasAnimal()) << "standing on it at level 2";

  // The zone and status are checked before any frame runs, which ties the unlock to the level's
  // change event and not to a per-frame poll.
  level.SetValue(3);
  EXPECT_TRUE(animal.zone->IsActive()) << "at once";
  EXPECT_EQ(animal.Status(), AnimalStatus::Roaming);
  Frames(2);
  EXPECT_EQ(carrier.currentAnimal.get(), &animal) << "the carrier standing in it is caught by the opened zone";
  EXPECT_EQ(animal.Status(), AnimalStatus::Held);
  EXPECT_FALSE(level.ValueChangeEvent) << "an unlocked animal stops listening to the level";
}

TEST_F(AnimalTest, ACarrierHoldsItsAnimalUpsideDownOverTheHoldPointAndRefusesASecondOne) {
  game::Animal& animalTemplate = MakeAnimalTemplate(0);
  game::Animal& first = *animalTemplate.Create({3, 0, 0}, 2.f, nullptr);
  game::Animal& second = *animalTemplate.Create({-3, 0, 0}, 2.f, nullptr);
  // Eight units away on z, the carrier touches neither zone, whose radius is 0.5.
  game::Container& carrier = MakeHolder({0, 0, 8});
  int caught = 0;
  // The connection is declared after the counter it writes to, so it is cut before the counter
  // goes out of scope.
  engine::ScopedConnection counting = first.catchCallBack.Add([&] { ++caught; });
  Frame();

  Catch(carrier, first);
  EXPECT_EQ(caught, 1);
  EXPECT_TRUE(holding.Value());
  EXPECT_TRUE(carrier.anim->GetBool("IsHolding"));
  EXPECT_EQ(carrier.animalType(), &sheep);
  EXPECT_EQ(first.object().parent(), carrier.animalHoldPoint.get());
  // The position is local to the hold point, so the animal stays overhead wherever the carrier
  // goes.
  EXPECT_NEAR(Distance(first.transform().localPosition(), {0.f, kHeight, 0.f}), 0.f, 1e-4f);
  EXPECT_NEAR(UpsideDown(first), 1.f, 1e-4f) << "on its back";
  EXPECT_FALSE(first.zone->IsActive());

  // The carrier stands in the second animal's open zone for longer than a whole pick-up arc, so a
  // late or half-finished catch would show up too.
  Catch(carrier, second);
  EXPECT_EQ(carrier.currentAnimal.get(), &first);
  EXPECT_EQ(second.Status(), AnimalStatus::Roaming);
  EXPECT_EQ(second.object().parent(), nullptr);
  EXPECT_TRUE(second.canMove);
  EXPECT_TRUE(second.zone->IsActive()) << "still catchable by a carrier with free hands";
  // The direct call is refused as well, so the rule of one animal at a time sits in the carrier
  // and does not depend on the zone.
  EXPECT_FALSE(carrier.PickAnimal(second));
}

TEST_F(AnimalTest, ADroppedAnimalWandersAroundItsSpawnPointAgainNotWhereItWasDropped) {
  const Vec3 spawn{0, 0, 0};
  const float radius = 2.f;
  // This animal needs a speed, because the test follows it all the way home.
  game::Animal& animal = *MakeAnimalTemplate(0, 2.f).Create(spawn, radius, nullptr);
  game::Container& carrier = MakeHolder({0, 0, 8});
  Frame();
  Catch(carrier, animal);
  // The animal is carried 20 units from its spawn point, so its own area and the drop place cannot
  // be confused.
  Walk(carrier, {20, 0, 0});

  carrier.DropAnimal();
  EXPECT_FALSE(carrier.HasAnimal());
  EXPECT_FALSE(holding.Value());
  EXPECT_EQ(animal.object().parent(), nullptr);
  EXPECT_FALSE(animal.zone->IsActive()) << "closed while it flies";
  // Stops on the very frame the zone opens, so the position is read before the animal walks off.
  // The cap of 60 frames is twice the length of the arc.
  for (int i = 0; i < 60 && !animal.zone->IsActive(); ++i) Frame();
  EXPECT_TRUE(animal.zone->IsActive()) << "open again on landing";
  // The carrier was never turned, so its left is -x and the animal lands at 20 - 3 = 17.
  EXPECT_NEAR(Distance(animal.transform().position(), {17, 0, 0}), 0.f, 1e-3f)
      << "3 units to the left of the hold point";
  EXPECT_EQ(animal.moveAreaCenter, spawn);

  // The way home is 17 units, or 8.5 seconds at speed 2. The rest of the 15 seconds leaves room
  // for the pauses of one to two seconds between walks.
  Seconds(15.f);
  // After the return the animal is watched for five more seconds, because being near the spawn
  // point once could be mere passing through. The limit is 2 + 1 = 3 units.
  for (int i = 0; i < 5 * 60; ++i) {
    Frame();
    ASSERT_LE(Distance(animal.transform().position(), spawn), radius + 1.f) << "back in its area, frame " << i;
  }
}

TEST_F(AnimalTest, TheSpawnerHasNoAnimalFromItsPotUseUntilRespawnDurationLater) {
  game::Animal& animalTemplate = MakeAnimalTemplate(0);
  auto& spawner = CreateObject("Pen").AddComponent<game::AnimalSpawner>();
  spawner.transform().SetPosition({5, 0, 5});
  spawner.animalPref = &animalTemplate;
  spawner.respawnDuration = 4.f;
  // Spawn is called directly, so this test needs no game start event.
  spawner.Spawn();
  game::Animal* animal = spawner.currentAnimal();
  ASSERT_NE(animal, nullptr);
  game::Container& carrier = MakeHolder({0, 0, 0});
  Frame();
  Catch(carrier, *animal);

  const Vec3 pot{0, 0, -4};
  // The carrier stops four units beyond the pot, out of reach of the zone around the animal that
  // lands there.
  Walk(carrier, {0, 0, -8});
  // RemoveAnimal empties the hands and returns the animal without setting it down, which leaves
  // its next move to the caller, here DropInPot.
  EXPECT_EQ(carrier.RemoveAnimal(), animal);
  EXPECT_FALSE(carrier.HasAnimal());
  EXPECT_FALSE(holding.Value());
  // Each entry records whether the spawner was still full at the moment of the callback, so the
  // order of the two events can be checked after the loop.
  std::vector<std::string> landing;
  animal->DropInPot(pot, [&] {
    landing.push_back(spawner.currentAnimal() ? "landed, spawner still full" : "landed, spawner empty");
    EXPECT_NEAR(Distance(animal->transform().position(), pot), 0.f, 1e-3f);
    EXPECT_NEAR(UpsideDown(*animal), 1.f, 1e-3f) << "it lands upside down";
  });
  for (int i = 0; i < 60 && landing.empty(); ++i) Frame();
  EXPECT_EQ(landing, std::vector<std::string>{"landed, spawner still full"}) << "the pot's call comes first";
  // No frame has run since the loop ended, so the return to the pool and the emptying of the
  // spawner happen in the same frame as the landing, just after the callback.
  EXPECT_FALSE(animal->object().activeSelf()) << "back in its pool";
  EXPECT_EQ(spawner.currentAnimal(), nullptr);

  // The two waits straddle the respawn time of 4 seconds: still empty at about 3.9, filled by
  // about 4.1.
  Seconds(spawner.respawnDuration - 0.1f);
  EXPECT_EQ(spawner.currentAnimal(), nullptr);
  Seconds(0.2f);
  ASSERT_NE(spawner.currentAnimal(), nullptr);
  EXPECT_EQ(spawner.currentAnimal(), animal) << "the pooled copy, used again";
  EXPECT_TRUE(animal->object().activeSelf());
  EXPECT_EQ(animal->Status(), AnimalStatus::Roaming);
  EXPECT_EQ(animal->transform().position(), Vec3(5, 0, 5));
  // The animal went into the pool upside down, so a reused copy must have its model turned upright
  // again.
  EXPECT_NEAR(UpsideDown(*animal), -1.f, 1e-4f) << "standing";
}

TEST_F(AnimalTest, TheDropKeyAndTheDropEventPutTheHeldAnimalDown) {
  struct Case {
    const char* what;
    std::function<void()> drop;
  };
  // Both ways of dropping run through the same checks. The key needs a frame to be noticed, while
  // the event empties the hands inside Invoke.
  const Case cases[] = {
      {"the T key",
       [this] {
         keys.PushKey(engine::Key::T, true);
         Frame();
         keys.PushKey(engine::Key::T, false);
       }},
      {"the drop event", [this] { dropEvent.Invoke(); }},
  };
  game::Animal& animalTemplate = MakeAnimalTemplate(0);
  for (const Case& c : cases) {
    game::Animal& animal = *animalTemplate.Create({0, 0, 0}, 2.f, nullptr);
    game::Container& carrier = MakeHolder({0, 0, 8});
    Frame();
    Catch(carrier, animal);
    ASSERT_TRUE(carrier.HasAnimal()) << c.what;
    // The carrier listens from the pick-up on, and just once. On the second pass a count of 1 also
    // shows that the first carrier left no listener behind.
    EXPECT_EQ(dropEvent.Event.Count(), 1u) << c.what;

    c.drop();
    EXPECT_FALSE(carrier.HasAnimal()) << c.what;
    EXPECT_FALSE(holding.Value()) << c.what;
    EXPECT_FALSE(carrier.anim->GetBool("IsHolding")) << c.what;
    EXPECT_EQ(dropEvent.Event.Count(), 0u) << c.what << ": the carrier stops listening with empty hands";
    ArcOver();
    EXPECT_EQ(animal.Status(), AnimalStatus::Roaming) << c.what;
    EXPECT_NEAR(animal.transform().position().y, 0.f, 1e-3f) << c.what << ": on the ground";
    EXPECT_TRUE(animal.canMove) << c.what;
    // Both cases use the origin and the same event, so the old carrier is destroyed and the old
    // animal switched off before the next pair is made.
    DestroyNow(carrier.object());
    animal.object().SetActive(false);
  }
}

TEST_F(AnimalTest, TheStateDumpListsEachLiveAnimalWithItsKindPlaceAndState) {
  // At level 1 the minimum of 2 stays locked while the minimum of 1 is met, so a single dump shows
  // both states.
  level.SetValue(1);
  game::Animal& locked = *MakeAnimalTemplate(2).Create({4, 0, 0}, 2.f, nullptr);
  game::Animal& animal = *MakeAnimalTemplate(1).Create({-4, 0, 0}, 2.f, nullptr);
  game::Container& carrier = MakeHolder({0, 0, 8});
  Frame();
  // Takes a new dump on each call and reduces it to "kind state" strings, so the same lambda
  // serves before and after the catch.
  const auto states = [&] {
    std::vector<std::string> out;
    for (const auto& entry : game::DumpAnimals(runtime.activeScene()))
      out.push_back(entry["kind"].get<std::string>() + " " + entry["state"].get<std::string>());
    return out;
  };
  EXPECT_EQ(states(), (std::vector<std::string>{"Sheep locked", "Sheep roaming"}));
  Catch(carrier, animal);
  EXPECT_EQ(states(), (std::vector<std::string>{"Sheep locked", "Sheep held"}));
  // Entry 0 is the locked animal, which has no speed and so still stands exactly where it was
  // created.
  const auto entry = game::DumpAnimals(runtime.activeScene())[0];
  EXPECT_EQ(entry["position"], nlohmann::json::array({4.f, 0.f, 0.f}));
  (void)locked;
}

}  // namespace
