// The first world's stations as their templates build them: the repair site asks for its items on
// a display over it, resumes from what it saved and shows its planks once repaired; the captured
// pickaxe, released, gives the character its pickaxe when walked into; the caged smith, freed,
// walks to the forge, which opens for good.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/assets/Content.h"
#include "engine/assets/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/framework/GameLayers.h"
#include "game/framework/LevelLoad.h"
#include "game/items/Inventory.h"
#include "game/items/InventorySlot.h"
#include "game/items/Inventory_UI.h"
#include "game/items/ResourceCollector.h"
#include "game/player/CharacterMotor.h"
#include "game/player/InputProvider.h"
#include "game/player/PlayerToolManager.h"
#include "game/world/Building.h"
#include "game/world/Cage.h"
#include "game/world/DevReleaseCaptured.h"
#include "game/world/NPC.h"
#include "game/world/RepairSite.h"
#include "game/world/ToolUnlock.h"
#include "support/ContentParts.h"
#include "support/Ground.h"
#include "support/ItemsFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;

// Each test loads its own copy of the content, then places templates and lets frames run. The
// members set up in the constructor are looked up by asset path, so renaming one of those assets
// leaves a null pointer here.
class StationsContentTest : public testsupport::ItemsFixture {
 protected:
  StationsContentTest() {
    // The forge's template names the army's gear and soldiers.
    testsupport::CopyContentParts(dir, {"anim", "audio", "framework", "items", "Materials", "player", "army",
                                        "SoldierData", "GearData", "templates/army", "templates/feedback",
                                        "templates/items", "templates/player", "templates/world"});
    // Has to follow the copying, since it reads the folder just filled, and come before the
    // lookups, which search what it loaded.
    content = engine::Content::Load(dir, runtime, assets);
    wood = assets.Find<game::ItemType>("items/Wood");
    stone = assets.Find<game::ItemType>("items/Stone");
    carried = assets.Find<game::Inventory>("items/PlayerInventory");
    carried->Load();
  }
  ~StationsContentTest() override {
    // The instance is static and outlives the fixture; left set, it would carry over into the next
    // test.
    game::PlayerToolManager::Instance.Reset();
    fs::remove_all(dir);
  }

  engine::Object& Place(const std::string& name, Vec3 at) { return testsupport::PlaceTemplate(*content, name, at); }
  // The broken bridge as the first world configures it.
  game::RepairSite& PlaceBridgeRepair() {
    // Kept open until Resources is filled, so the site gets its list within the batch that places
    // it.
    engine::Runtime::Batch batch(runtime);
    auto* site = Place("RepairSite", {0, 0, 0}).GetComponent<game::RepairSite>();
    site->Resources = {{wood, 20}, {stone, 10}};
    return *site;
  }
  void Ground() { testsupport::AddGround(runtime, 60, 60); }
  // Also lays the ground, so a test calls it once. The input provider is wired by hand, and a few
  // frames let the character settle before it is moved.
  engine::Object& Player(Vec3 at) {
    Ground();
    engine::Object& player = Place("Player", at);
    player.GetComponent<game::Container>()->inputprovider = assets.Find<game::InputProvider>("player/InputProvider");
    Frames(5);
    return player;
  }
  // Moves the character in one jump instead of steering it. The physics is told of the new
  // position at once, and the frames after that let the stations notice who stands in them.
  void Walk(engine::Object& player, Vec3 to) {
    player.transform().SetPosition(to);
    engine::Physics::SyncTransforms();
    Frames(3);
  }
  // Reports a touch and its release back to back, which leaves the joystick let go. The repair
  // tests do this once the player stands at the site, before they wait for the delivery.
  void LetGo() {
    game::InputManager* joystick = assets.Find<game::InputProvider>("player/InputProvider")->inputManager();
    joystick->ReportTouch(true);
    joystick->ReportTouch(false);
  }
  // The shown slots of a display: item name and number shown.
  static std::vector<std::pair<std::string, bool>> Shown(const game::Inventory_UI& display) {
    std::vector<std::pair<std::string, bool>> out;
    // A type without a slot counts as not shown. The pairs keep the order of Slots, so the
    // comparison checks the order of the items as well.
    for (const auto& [type, slot] : display.Slots) out.push_back({type->Name, slot && slot->object().activeSelf()});
    return out;
  }

  // The process id keeps test processes running side by side apart. Tests in one process share the
  // name, so the destructor has to remove the folder.
  fs::path dir = fs::temp_directory_path() / ("hl_stations_content_" + std::to_string(::getpid()));
  std::unique_ptr<engine::Content> content;
  game::ItemType* wood = nullptr;
  game::ItemType* stone = nullptr;
  game::Inventory* carried = nullptr;
};

TEST_F(StationsContentTest, TheBridgeRepairShowsWhatItNeedsAndResumesFromWhatItSaved) {
  game::RepairSite& site = PlaceBridgeRepair();
  Frames(3);
  auto* display = site.object().GetComponentInChildren<game::Inventory_UI>();
  ASSERT_NE(display, nullptr);
  // The cast gives the collector's address as an IItemContainer, the type the display points to,
  // so like is compared with like.
  EXPECT_EQ(display->target, static_cast<game::IItemContainer*>(site.collector.get()));
  EXPECT_EQ(Shown(*display), (std::vector<std::pair<std::string, bool>>{{"Wood", true}, {"Stone", true}}));
  for (const engine::Image* image : site.object().GetComponentsInChildren<engine::Image>(true))
    EXPECT_TRUE(engine::SpriteLibrary::Has(image->sprite) || image->sprite.empty()) << image->sprite;

  engine::Object& player = Player({0, 0, 8});
  // Less than the 20 asked for: all 8 go in, 12 stay missing, and with the stone untouched the
  // site is not finished.
  carried->TryAdd(*wood, 8);
  Walk(player, {0, 0, 0});
  LetGo();
  Seconds(3.f);
  EXPECT_EQ(site.collector->LeftAmount(*wood), 12);
  EXPECT_EQ(carried->GetAmount(*wood), 0);
  EXPECT_FALSE(site.IsFinished());
  game::LevelLoad::CallSave();
  // What is saved is the amount still missing, 12, not the 8 delivered.
  EXPECT_EQ(prefs.GetInt(site.KeyOf(*wood)), 12);
  EXPECT_EQ(prefs.GetInt(site.KeyOf(*stone)), 10);

  // Stands in for a restart: the site is destroyed and a frame run before a new one is placed, so
  // what it knows has to come from the saved values. It is again given 20 wood, and the saved 12
  // takes precedence.
  runtime.Destroy(site.object());
  Frame();
  game::RepairSite& resumed = PlaceBridgeRepair();
  Frame();
  EXPECT_EQ(resumed.collector->LeftAmount(*wood), 12) << "only what was still missing";
  EXPECT_EQ(resumed.collector->LeftAmount(*stone), 10);
}

TEST_F(StationsContentTest, TheRepairedBridgeShowsItsPlanksAndStaysRepairedAfterARestart) {
  game::RepairSite& site = PlaceBridgeRepair();
  engine::Object& player = Player({0, 0, 8});
  // The repair takes 20 wood and 10 stone; 40 leaves room to carry all 30 in one go.
  carried->SetCapacity(40);
  carried->TryAdd(*wood, 20);
  carried->TryAdd(*stone, 10);
  Walk(player, {0, 0, 0});
  LetGo();
  // Up to 1200 frames, stopping as soon as the site is finished, so a fast delivery does not cost
  // the full twenty seconds.
  for (int i = 0; i < 20 * 60 && !site.IsFinished(); ++i) Frame();
  ASSERT_TRUE(site.IsFinished()) << "delivered within twenty seconds";
  EXPECT_TRUE(site.finishedLook->activeSelf());
  EXPECT_FALSE(site.station->activeSelf());
  EXPECT_EQ(carried->GetAmount(*wood), 0);
  EXPECT_EQ(carried->GetAmount(*stone), 0);

  runtime.Destroy(site.object());
  Frame();
  game::RepairSite& again = PlaceBridgeRepair();
  Frame();
  // The test itself calls no save before this, so finishing the repair has to be remembered
  // without one.
  EXPECT_TRUE(again.IsFinished());
  EXPECT_TRUE(again.finishedLook->activeSelf());
  EXPECT_FALSE(again.station->activeSelf());
}

TEST_F(StationsContentTest, TheReleasedPickaxeGivesTheCharacterItsPickaxeAndVanishes) {
  auto* pickaxe = Place("CapturedPickaxe", {0, 0, 0}).GetComponent<game::ToolUnlock>();
  ASSERT_NE(pickaxe, nullptr);
  EXPECT_EQ(pickaxe->type, game::DestrcutionType::Mine);
  auto& dev = CreateObject("DevTools").AddComponent<game::DevReleaseCaptured>();
  engine::Object& player = Player({0, 0, 8});
  auto* tools = player.GetComponent<game::PlayerToolManager>();
  const auto* carrier = player.GetComponent<game::Container>();
  ASSERT_TRUE(carrier->anim);
  // Both components must drive the same controller, or the tool and the movement would animate
  // different ones.
  EXPECT_EQ(carrier->anim.get(), player.GetComponent<game::CharacterMotor>()->anim.get()) << "the motor's controller";
  EXPECT_TRUE(pickaxe->notif->activeSelf());
  for (const engine::Image* image : pickaxe->object().GetComponentsInChildren<engine::Image>(true))
    EXPECT_TRUE(engine::SpriteLibrary::Has(image->sprite)) << image->sprite;

  Walk(player, {0, 0, 0});
  EXPECT_FALSE(tools->HasTool(game::DestrcutionType::Mine)) << "locked while captured";
  // The character steps out before the release, so the walk back is a fresh entry into a pickaxe
  // that is now free.
  Walk(player, {0, 0, 8});
  dev.ReleaseAll();
  Seconds(1.f);
  Walk(player, {0, 0, 0});
  EXPECT_TRUE(tools->HasTool(game::DestrcutionType::Mine));
  // The tool is given first; the pickaxe itself gets two more seconds to disappear.
  Seconds(2.f);
  EXPECT_FALSE(pickaxe->object().activeSelf());
}

TEST_F(StationsContentTest, TheFreedSmithWalksToTheForgeWhichThenStaysOpen) {
  engine::Object& forge = Place("Forge", {0, 0, 0});
  auto* building = forge.GetComponent<game::Building>();
  ASSERT_NE(building, nullptr);
  EXPECT_EQ(building->buildingKey, "Building_Forge");
  engine::Object& player = Player({0, 0, 10});
  EXPECT_FALSE(building->isActive());
  game::Cage* cage = building->targetCage.get();
  ASSERT_NE(cage, nullptr);
  // The smith starts out as a child of the cage he is held in.
  EXPECT_EQ(building->targetNPC->object().parent(), &cage->object());

  cage->Activate();
  Seconds(1.f);
  Walk(player, cage->transform().position());
  // Saved as soon as the player has reached the cage, before the wait for the smith's walk, so
  // stopping the game on the way does not lose the forge.
  EXPECT_TRUE(prefs.GetBool("Building_Forge"));
  for (int i = 0; i < 10 * 60 && !building->isActive(); ++i) Frame();
  EXPECT_TRUE(building->isActive()) << "opened within ten seconds";
  EXPECT_EQ(building->targetNPC->anim->GetInteger(game::NPC::kStateParameter), game::NPC::kStanding);

  runtime.Destroy(forge);
  Frame();
  auto* again = Place("Forge", {0, 0, 0}).GetComponent<game::Building>();
  Frame();
  // The new forge opens from the saved key within one frame, with no walk, and its cage is put
  // away so the smith cannot be freed twice.
  EXPECT_TRUE(again->isActive());
  EXPECT_FALSE(again->targetCage->object().activeSelf());
}

}  // namespace
