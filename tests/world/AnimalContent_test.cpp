// The first world's sheep pen as its templates build it: the pen's sheep comes at the start of the
// game and roams inside the fence, locked until the second player level; the character lifts a
// caught sheep over its head, upside down, and the drop key puts it down again.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/anim/AnimationController.h"
#include "engine/assets/Content.h"
#include "engine/assets/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/GameStartEvent.h"
#include "game/framework/ScriptableBool.h"
#include "game/framework/ScriptableInt.h"
#include "game/items/InteractZone.h"
#include "game/player/InputProvider.h"
#include "game/player/PlayerToolManager.h"
#include "game/world/Animal.h"
#include "game/world/AnimalSpawner.h"
#include "game/world/WorldDump.h"
#include "support/ContentParts.h"
#include "support/Ground.h"
#include "support/ItemsFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;

constexpr float kFenceRadius = 3.f;  // the pen's fence, around its spawner

// Each test loads its own copy of the content parts into a temp directory, so a value set on a
// loaded asset such as the player level does not carry over to the next test through that asset.
class AnimalContentTest : public testsupport::ItemsFixture {
 protected:
  AnimalContentTest() {
    // The forge's template names the army's gear and soldiers.
    testsupport::CopyContentParts(
        dir, {"anim", "audio", "framework", "items", "Materials", "player", "army", "SoldierData", "GearData",
              "templates/army", "templates/feedback", "templates/items", "templates/player", "templates/world"});
    content = engine::Content::Load(dir, runtime, assets);
    level = assets.Find<game::ScriptableInt>("framework/PlayerLevel");
    level->Load();
    gameStart = assets.Find<game::GameStartEvent>("framework/GameStartEvent");
    // EventObject is static and outlives a test, so it is pointed at this test's asset before
    // StartedPen invokes the event, and the destructor clears it again.
    game::GameStartEvent::EventObject.Reset(gameStart);
    testsupport::AddGround(runtime, 60, 60);
  }
  ~AnimalContentTest() override {
    game::GameStartEvent::EventObject.Reset();
    game::PlayerToolManager::Instance.Reset();
    fs::remove_all(dir);
  }

  engine::Object& Place(const std::string& name, Vec3 at) { return testsupport::PlaceTemplate(*content, name, at); }
  // The pen at the origin, its sheep let out by the start of the game.
  game::Animal& StartedPen() {
    // One frame passes before the event, so the null check shows that a started spawner still
    // waits for the game to begin.
    auto* spawner = Place("SheepPen", {0, 0, 0}).GetComponent<game::AnimalSpawner>();
    Frame();
    EXPECT_EQ(spawner->currentAnimal(), nullptr) << "nothing before the start";
    game::GameStartEvent::Invoke();
    EXPECT_NE(spawner->currentAnimal(), nullptr);
    return *spawner->currentAnimal();
  }
  engine::Object& Player(Vec3 at) {
    engine::Object& player = Place("Player", at);
    player.GetComponent<game::Container>()->inputprovider = assets.Find<game::InputProvider>("player/InputProvider");
    Frames(5);
    return player;
  }
  // Moves the player in one jump, not step by step. The sync hands the new place to physics, so
  // that the three frames after it find the overlap with the animal's zone.
  void Walk(engine::Object& player, Vec3 to) {
    player.transform().SetPosition(to);
    engine::Physics::SyncTransforms();
    Frames(3);
  }
  // Length on the ground plane. Height is dropped, so a sheep held straight above the character
  // measures 0 from it.
  static float Flat(Vec3 v) { return glm::length(Vec3(v.x, 0.f, v.z)); }
  // The state the dump gives the scene's one animal.
  std::string State() { return game::DumpAnimals(runtime.activeScene()).at(0)["state"].get<std::string>(); }

  // The process id keeps test processes that run side by side apart. Tests within one process
  // share the path, which is why the destructor has to remove it.
  fs::path dir = fs::temp_directory_path() / ("hl_animal_content_" + std::to_string(::getpid()));
  std::unique_ptr<engine::Content> content;
  game::ScriptableInt* level = nullptr;
  game::GameStartEvent* gameStart = nullptr;
  engine::Input keys{runtime};
};

TEST_F(AnimalContentTest, ThePensSheepRoamsInsideTheFenceWalkingAndStandingLockedUntilTheSecondLevel) {
  game::Animal& sheep = StartedPen();
  EXPECT_EQ(sheep.Type->Name, "Sheep");
  EXPECT_EQ(State(), "locked");
  EXPECT_FALSE(sheep.zone->IsActive());

  // Collects the names of the states seen over 1800 frames, half a minute of game time, so the
  // order and length of the poses do not matter.
  std::set<std::string> poses;
  for (int i = 0; i < 30 * 60; ++i) {
    Frame();
    // The limit is 3 - 0.3 = 2.7 units from the origin, where the pen stands. The assert ends the
    // test at the first frame outside.
    ASSERT_LT(Flat(sheep.transform().position()), kFenceRadius - 0.3f) << "frame " << i;
    poses.insert(sheep.anim->GetCurrentStateInfo(0).name);
  }
  EXPECT_TRUE(poses.count("Walk") && poses.count("Idle")) << "it walks and stands";
  EXPECT_TRUE(poses.count("Munch")) << "and grazes now and then";

  // Level 1 is a change that is still too low, so the zone has to compare the value and not just
  // react to an event. No frame passes after either call: the zone opens inside SetValue(2).
  level->SetValue(1);
  EXPECT_FALSE(sheep.zone->IsActive());
  level->SetValue(2);
  EXPECT_TRUE(sheep.zone->IsActive());
  EXPECT_TRUE(sheep.zone->MainPs->isPlaying()) << "its glow says it can be caught";
  EXPECT_EQ(State(), "roaming");
}

TEST_F(AnimalContentTest, TheCharacterLiftsACaughtSheepUpsideDownOverItsHeadAndTheDropKeyPutsItDown) {
  // The level is raised before the pen starts, so this sheep can be caught from its first frame.
  level->SetValue(2);
  game::Animal& sheep = StartedPen();
  // Eight units out is well beyond the fence, so nothing is caught until the Walk below.
  engine::Object& player = Player({0, 0, 8});
  const auto* carrier = player.GetComponent<game::Container>();
  auto* pose = carrier->anim.get();
  ASSERT_NE(pose, nullptr);
  // The holding pose plays on a layer of its own, and the state queries take an index, so the
  // layer is looked up by name once.
  const int action = pose->GetLayerIndex("Action");

  Walk(player, sheep.transform().position());
  Seconds(1.f);
  EXPECT_EQ(carrier->currentAnimal.get(), &sheep);
  EXPECT_EQ(State(), "held");
  EXPECT_EQ(sheep.object().parent(), carrier->animalHoldPoint.get());
  EXPECT_TRUE(carrier->animalHold->Value());
  EXPECT_EQ(pose->GetCurrentStateInfo(action).name, "Hold");
  EXPECT_GT(sheep.transform().position().y - player.transform().position().y, 2.2f) << "above the head";
  EXPECT_LT(Flat(sheep.transform().position() - player.transform().position()), 0.01f);
  // An up vector with y below -0.99 lies within about 8 degrees of straight down.
  EXPECT_LT(sheep.graphic->transform().up().y, -0.99f) << "on its back";
  EXPECT_EQ(sheep.anim->GetCurrentStateInfo(0).name, "Held");

  // The key is down for exactly one frame, and the checks that follow need the hands to be empty
  // by the end of it.
  keys.PushKey(engine::Key::T, true);
  Frame();
  keys.PushKey(engine::Key::T, false);
  EXPECT_FALSE(carrier->HasAnimal());
  EXPECT_FALSE(carrier->animalHold->Value());
  // The landing point lies three units to the left of the hold point. It is worked out before the
  // second passes, and the 1.5 units allowed below cover the steps the sheep takes after landing.
  const Vec3 drop = player.transform().position() - 3.f * carrier->animalHoldPoint->transform().right();
  Seconds(1.f);
  EXPECT_NE(pose->GetCurrentStateInfo(action).name, "Hold");
  EXPECT_EQ(State(), "roaming");
  EXPECT_NEAR(sheep.transform().position().y, 0.f, 1e-3f) << "on the ground";
  EXPECT_LT(Flat(sheep.transform().position() - drop), 1.5f) << "landed beside the character, walking off";
  EXPECT_GT(sheep.graphic->transform().up().y, 0.99f) << "on its feet";
  // The character moves far outside the fence first, so that it does not catch the sheep again on
  // its way home.
  Walk(player, {0, 0, 10});
  Seconds(20.f);
  EXPECT_LT(Flat(sheep.transform().position()), kFenceRadius) << "back in the pen";
}

}  // namespace
