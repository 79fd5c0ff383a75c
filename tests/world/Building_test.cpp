// Buildings and their caged characters: a closed building keeps its character in the armed cage;
// opening the cage saves the open flag at once and sends the character walking to its stand point,
// after which the building shows; a building whose flag is saved opens at start without its cage.

#include "game/world/Building.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/AnimationController.h"
#include "engine/render/Material.h"
#include "game/world/Cage.h"
#include "game/world/NPC.h"
#include "support/StationsFixture.h"

namespace {

using engine::Vec3;

// Both forges of the restart test use this one key, which is how the second finds the flag the
// first one saved.
constexpr const char* kKey = "Building_Test";
constexpr Vec3 kBuildingAt{0, 0, 0};
constexpr Vec3 kStandAt{2, 0, 1};
constexpr Vec3 kCageAt{0, 0, -6};
constexpr Vec3 kAway{10, 0, 10};

// The scene's building, its character and its cage, built as the world scene holds them.
struct Forge {
  // These point into the scene and own nothing. Restart destroys the objects behind them, so a
  // test must take a new Forge afterwards.
  game::Building* building;
  game::NPC* smith;
  game::Cage* cage;
  engine::Object* content;
};

class BuildingTest : public testsupport::StationsFixture {
 protected:
  Forge MakeForge() {
    // The batch spans the whole build, so the building, the character and the cage refer to each
    // other before it ends.
    engine::Runtime::Batch batch(runtime);
    engine::Object& root = CreateObject("Forge");
    engine::Object& content = runtime.CreateObject("Content", &root);

    engine::Object& smithObject = runtime.CreateObject("Smith", &root);
    smithObject.transform().SetPosition(kStandAt);
    engine::Object& model = runtime.CreateObject("Model", &smithObject);
    auto& controller = model.AddComponent<engine::AnimationController>();
    controller.parameters.push_back({"State", engine::AnimatorParameterType::Int});
    auto& smith = smithObject.AddComponent<game::NPC>();
    smith.graphic = &model;
    smith.anim = &controller;
    smith.moveSpeed = 3.f;

    auto& zone = MakeTrigger<game::InteractZone>("CageZone", kCageAt);
    engine::Object& cageObject = CreateObject("Cage");
    cageObject.transform().SetPosition(kCageAt);
    // As a child of the cage, the zone goes out of use together with it when the cage switches
    // itself off.
    zone.object().SetParent(&cageObject);
    auto& cage = cageObject.AddComponent<game::Cage>();
    cage.zone = &zone;
    cage.glowCurve = engine::AnimationCurve::Linear(0.f, 1.f, 0.3f, 0.f);
    // The listener holds a Ref and tests it, so an entry after the cage has been destroyed does
    // nothing.
    engine::Ref<game::Cage> cageRef(&cage);
    zone.TriggerEnter.AddListener([cageRef](game::Container&) {
      if (cageRef) cageRef->Unlock();
    });

    auto& building = root.AddComponent<game::Building>();
    building.buildingKey = kKey;
    building.content = &content;
    building.targetNPC = &smith;
    building.targetCage = &cage;
    return {&building, &smith, &cage, &content};
  }
  // The character's behaviour is read from the integer it gives its animation controller, which
  // the tests compare with the NPC constants.
  static int State(const Forge& f) { return f.smith->anim->GetInteger(game::NPC::kStateParameter); }
  // Ends the world as a restart would, keeping the saved progress.
  void Restart() {
    // The loop runs over a copy of the root list, because destroying objects may change the list
    // itself. The prefs are not touched, so a saved flag survives, and the frame afterwards lets
    // the destruction finish.
    for (engine::Object* o : std::vector<engine::Object*>(runtime.activeScene().rootObjects())) runtime.Destroy(*o);
    Frame();
  }

  game::Inventory& carried = MakeInventory("items/PlayerInventory", 10);
};

// The character is built under the building at its stand point, so finding it under the cage at
// the cage's position shows that the closed building moved it there.
TEST_F(BuildingTest, AClosedBuildingHidesItsContentAndKeepsItsCharacterInTheArmedCage) {
  Forge f = MakeForge();
  Frame();
  EXPECT_FALSE(f.building->isActive());
  EXPECT_FALSE(f.building->isOpen());
  EXPECT_TRUE(f.cage->object().activeSelf()) << "armed, so it stays";
  EXPECT_EQ(f.cage->state(), game::CaptureState::Captured);
  EXPECT_EQ(f.smith->object().parent(), &f.cage->object());
  EXPECT_EQ(f.smith->transform().position(), kCageAt);
  EXPECT_NEAR(glm::distance(f.smith->graphic->transform().forward(), Vec3(0, 0, -1)), 0.f, 1e-5f);
  EXPECT_EQ(State(f), game::NPC::kCaged);
}

TEST_F(BuildingTest, TheFlagIsSavedWhenTheCageOpensSoQuittingMidWalkKeepsTheBuildingOpen) {
  Forge f = MakeForge();
  game::Container& player = MakePlayer(carried, kAway);
  Frame();
  // The release opens the cage's zone, and the player steps in only after 0.6 seconds, past the
  // half-second fade of a captured item.
  f.cage->Activate();
  Seconds(0.6f);
  player.transform().SetPosition(kCageAt);
  Frames(2);
  EXPECT_TRUE(prefs.GetBool(kKey)) << "saved at once";
  EXPECT_EQ(f.smith->object().parent(), nullptr);
  EXPECT_EQ(State(f), game::NPC::kWalking);
  // In half a second at speed 3 the character covers 1.5 of the roughly 7.3 units between cage and
  // stand point, so the restart below falls in mid-walk.
  Seconds(0.5f);
  EXPECT_FALSE(f.building->isActive()) << "still walking";

  Restart();
  Forge again = MakeForge();
  Frame();
  EXPECT_TRUE(again.building->isOpen());
  EXPECT_TRUE(again.building->isActive());
  EXPECT_FALSE(again.cage->object().activeSelf()) << "the cage, not armed, removed itself";
  // With the flag saved the character stays under the building and is never handed to the cage.
  EXPECT_EQ(again.smith->object().parent(), &again.building->object());
  EXPECT_EQ(again.smith->transform().position(), kStandAt);
  EXPECT_EQ(State(again), game::NPC::kStanding);
}

TEST_F(BuildingTest, TheFreedCharacterWalksToItsStandPointThenTheBuildingOpens) {
  Forge f = MakeForge();
  int opened = 0;
  const engine::ScopedConnection heard = f.building->UnlockEvent.Add([&] { ++opened; });
  game::Container& player = MakePlayer(carried, kAway);
  Frame();
  f.cage->Activate();
  Seconds(0.6f);
  player.transform().SetPosition(kCageAt);
  Frames(2);
  // The walk takes under 2.5 seconds, so the cap of 600 frames, ten seconds, only matters when the
  // character never arrives.
  for (int i = 0; i < 600 && State(f) == game::NPC::kWalking; ++i) Frame();

  EXPECT_EQ(State(f), game::NPC::kStanding);
  const Vec3 toStand = kStandAt - f.smith->transform().position();
  // The squared distance is compared with 1, which is the same as a distance of at most 1. The
  // character stops near the point and is not snapped onto it.
  EXPECT_LE(glm::dot(toStand, toStand), 1.f) << "within a unit of its stand point";
  EXPECT_NEAR(glm::distance(f.smith->graphic->transform().forward(), Vec3(0, 0, -1)), 0.f, 1e-5f);
  EXPECT_TRUE(f.building->isActive());
  // The event must fire once for the arrival, not again in the frames that follow.
  EXPECT_EQ(opened, 1);
  Seconds(1.f);
  EXPECT_FALSE(f.cage->object().activeSelf()) << "the cage has glowed away";
}

}  // namespace
