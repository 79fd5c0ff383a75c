// The first world's harvesting content: every minable template wears down under its tool through
// stages that never vanish early to its left-over and countdown, throwing its own item; the
// character's template carries its tools in the hand and, let go in front of a tree, swings the axe
// through the model's own mining animation until the tree is down.

#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"

#include "game/items/ItemType.h"

#include <unistd.h>
#include "game/items/Inventory.h"

#include <filesystem>
#include <string>

#include "engine/assets/Content.h"
#include "engine/assets/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/framework/GameLayers.h"
#include "game/player/CharacterMining.h"
#include "game/player/InputProvider.h"
#include "game/player/PlayerToolManager.h"
#include "game/player/ToolNotif.h"
#include "game/world/Minable.h"
#include "support/ContentParts.h"
#include "support/Ground.h"
#include "support/ItemsFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;
using Kind = game::DestrcutionType;

class MinableContentTest : public testsupport::ItemsFixture {
 protected:
  MinableContentTest() {
    // The forge's template names the army's gear and soldiers.
    testsupport::CopyContentParts(dir, {"anim", "audio", "framework", "items", "Materials", "player", "army",
                                        "SoldierData", "GearData", "templates/army", "templates/feedback",
                                        "templates/items", "templates/player", "templates/world"});
    content = engine::Content::Load(dir, runtime, assets);
  }
  // The tool manager's static Instance would otherwise carry over from this test's player into the
  // next test.
  ~MinableContentTest() override {
    game::PlayerToolManager::Instance.Reset();
    fs::remove_all(dir);
  }

  // Instantiates a loaded template, turned to face the given direction, by default along +z. The
  // name is added to the failure message, so a missing template is easy to tell.
  engine::Object& Place(const std::string& name, Vec3 at, Vec3 facing = {0, 0, 1}) {
    const engine::Object* original = content->FindTemplate(name);
    EXPECT_NE(original, nullptr) << name;
    return engine::Instantiate(*original, at, engine::LookRotation(facing));
  }
  void Ground() { testsupport::AddGround(runtime, 40, 40); }
  // Counts the stages by their own switch and not by their parents', so the result shows what the
  // minable itself turned on or off.
  static int StagesShown(const game::Minable& m) {
    int shown = 0;
    for (const auto& level : m.graphicLevels) shown += level->activeSelf() ? 1 : 0;
    return shown;
  }
  // Pickups that are switched off, themselves or through a parent, are skipped, so the count
  // covers those lying in the world.
  int PickupsOf(const std::string& item) {
    int count = 0;
    runtime.activeScene().ForEachObject([&](engine::Object& o) {
      const auto* p = o.GetComponent<game::PickupItem_Item>();
      if (p && o.activeInHierarchy() && p->type->Name == item) ++count;
    });
    return count;
  }

  fs::path dir = fs::temp_directory_path() / ("hl_minable_content_" + std::to_string(::getpid()));
  std::unique_ptr<engine::Content> content;
};

TEST_F(MinableContentTest, EveryMinableWearsDownUnderItsToolThroughVisibleStagesToItsLeftOverThrowingItsItem) {
  struct Expected {
    const char* name;
    Kind tool;
    const char* item;
  };
  // Each row pairs a template with its tool and a different item, so pickups left over from one
  // row cannot be counted in another.
  const Expected minables[] = {{"Tree", Kind::Chop, "Wood"},
                               {"Rock", Kind::Mine, "Stone"},
                               {"WheatPatch", Kind::Harvest, "Wheat"},
                               {"BambooClump", Kind::Slice, "Bamboo"}};
  for (const Expected& e : minables) {
    // Adds the template's name to each failure reported within this pass of the loop.
    SCOPED_TRACE(e.name);
    game::Minable* m = Place(e.name, {0, 0, 0}).GetComponent<game::Minable>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->type(), e.tool);
    ASSERT_TRUE(m->col);
    EXPECT_EQ(m->col->layer(), game::kDestructableLayer);
    // All stages are shown at the start, so they stack up to the whole object and wearing down
    // means switching them off.
    EXPECT_EQ(StagesShown(*m), static_cast<int>(m->graphicLevels.size())) << "whole at first";
    // The left-over and the countdown are dereferenced below, so a template without them has to
    // end the test here.
    ASSERT_TRUE(m->timer_anim && m->image_fill && m->popup && m->leftOver);
    // The search includes inactive children, because the countdown's images may be hidden while
    // the minable still stands. A sprite must be known to the library or left empty.
    for (const engine::Image* image : m->object().GetComponentsInChildren<engine::Image>(true))
      EXPECT_TRUE(engine::SpriteLibrary::Has(image->sprite) || image->sprite.empty()) << image->sprite;

    int hits = 0;
    // Hit returns true for the blow that brings the minable down, so the body runs just after the
    // blows that do not, when a stage must still be visible. The cap of 100 ends the loop if it
    // never falls.
    while (!m->Hit(2) && hits < 100) {
      ++hits;
      EXPECT_GE(StagesShown(*m), 1) << "something still stands after hit " << hits;
    }
    // The whole drop is counted at once after the last hit, before any time passes in which
    // something could pick it up.
    EXPECT_EQ(PickupsOf(e.item), m->DropCount);
    EXPECT_EQ(StagesShown(*m), 0);
    EXPECT_TRUE(m->leftOver->activeInHierarchy());
    EXPECT_TRUE(m->timer_anim->object().activeInHierarchy()) << "the countdown shows";
    // A tenth of a second past the respawn time the minable is whole again and its left-over is
    // hidden.
    Seconds(m->respawnDuration + 0.1f);
    EXPECT_TRUE(m->IsActive());
    EXPECT_FALSE(m->leftOver->activeInHierarchy());
    // The next template goes to the same spot, so this one is removed at once and not at the end
    // of a frame.
    runtime.DestroyImmediate(m->object());
  }
}

TEST_F(MinableContentTest, TheCharacterLetGoInFrontOfATreeSwingsTheAxeInItsHandUntilTheTreeIsDown) {
  Ground();
  engine::Object& player = Place("Player", {0, 0, 0});
  // The character faces +z by default, so the tree stands 1.3 units straight in front of it.
  game::Minable* tree = Place("Tree", {0, 0, 1.3f}).GetComponent<game::Minable>();
  auto* tools = player.GetComponent<game::PlayerToolManager>();
  ASSERT_NE(tools, nullptr);
  engine::Object* axe = tools->GetData(Kind::Chop)->ToolObject.get();
  ASSERT_NE(axe, nullptr);
  ASSERT_NE(axe->parent(), nullptr);
  // The tool's grandparent is checked, since an object of its own sits between the tool and the
  // hand.
  EXPECT_EQ(axe->parent()->parent()->name(), "HandR") << "the tools sit in the right hand";
  Frames(5);
  EXPECT_FALSE(axe->activeInHierarchy());

  game::InputManager* joystick = assets.Find<game::InputProvider>("player/InputProvider")->inputManager();
  ASSERT_NE(joystick, nullptr);
  // Physics must know where the character and the tree are before the release, as letting go is
  // what makes the character look for a target.
  engine::Physics::SyncTransforms();
  joystick->ReportTouch(true);
  // Letting go without having moved the stick is enough to start mining. The axe must show inside
  // this call, since no frame runs before the check.
  joystick->ReportTouch(false);
  EXPECT_TRUE(axe->activeInHierarchy());

  // The trail has points just during a swing, so it is looked at on each frame and remembered once
  // seen.
  bool trailed = false;
  // Runs for at most 360 frames, six seconds, and stops as soon as the tree is down, so the
  // waiting time below starts from the felling.
  for (int frame = 0; frame < 6 * 60 && tree->IsActive(); ++frame) {
    Frame();
    trailed = trailed || !tools->GetData(Kind::Chop)->Trail->points().empty();
  }
  EXPECT_FALSE(tree->IsActive()) << "cut down within six seconds";
  EXPECT_TRUE(trailed) << "the swing draws its trail";
  // Standing where it cut, the character's carrier pulls in every log the tree threw.
  Seconds(1.5f);
  EXPECT_EQ(PickupsOf("Wood"), 0);
  const auto* carried = assets.Find<game::Inventory>("items/PlayerInventory");
  ASSERT_NE(carried, nullptr);
  // With no log left on the ground and the full drop count in the inventory, none was lost or
  // counted twice.
  EXPECT_EQ(carried->GetAmount(*assets.Find<game::ItemType>("items/Wood")), tree->DropCount);
  EXPECT_FALSE(axe->activeInHierarchy()) << "the axe goes away with the last target";
  // The default tool returns when the axe is put away, so the hand is not left empty.
  EXPECT_TRUE(tools->defaultTool->activeInHierarchy());
}

TEST_F(MinableContentTest,
       LetGoInFrontOfARockWithoutThePickaxeTheSignShowsThePickaxeAndWhereItIsUntilTheCharacterLeaves) {
  Ground();
  // The player comes straight from its template and has not been given the pickaxe, so the rock in
  // front of it cannot be mined.
  engine::Object& player = Place("Player", {0, 0, 0});
  Place("Rock", {0, 0, 1.6f});
  auto* sign = player.GetComponentInChildren<game::ToolNotif>();
  ASSERT_NE(sign, nullptr);
  // The sign opens and closes by scaling this child, so its x scale is the measure below: 1 when
  // open, 0 when closed.
  engine::Object& bubble = *sign->object().FindChild("Bubble");
  Frames(5);
  game::InputManager* joystick = assets.Find<game::InputProvider>("player/InputProvider")->inputManager();
  engine::Physics::SyncTransforms();
  joystick->ReportTouch(true);
  joystick->ReportTouch(false);
  EXPECT_EQ(sign->tool_icon->sprite, "pickaxe");
  ASSERT_TRUE(sign->hint_text);
  // The text is searched for the tool's name and not compared whole, so the wording of the hint
  // can change freely.
  EXPECT_NE(sign->hint_text->text.find("pickaxe"), std::string::npos) << sign->hint_text->text;
  Seconds(5.f);
  EXPECT_FLOAT_EQ(bubble.transform().localScale().x, 1.f) << "open while the character stands at the rock";
  // Four units back puts the rock 5.6 units away, out of the character's reach.
  player.transform().SetPosition({0, 0, -4});
  // The sign may stay for kNotifSeconds after the character has left, and the extra 0.3 seconds
  // give the bubble time to shrink to nothing.
  Seconds(game::CharacterMining::kNotifSeconds + 0.3f);
  EXPECT_FLOAT_EQ(bubble.transform().localScale().x, 0.f) << "closed once it walked away";
}

}  // namespace
