// The mining action: what the character turns to when the finger lifts, what every swing hits,
// the missing-tool sign, a touch in the middle of a swing, and mining suspended by war or an animal.

#include "game/player/CharacterMining.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/TextMesh.h"
#include "support/MiningFixture.h"

namespace {

using engine::Vec3;
using Kind = game::DestrcutionType;

class CharacterMiningTest : public testsupport::MiningFixture {
 protected:
  // A character at the origin facing +z; frames run so that its tools are away.
  Character& Ready(const std::vector<Kind>& saved, int damage = 2) {
    Character& c = MakeCharacter({0, 0, 0}, {0, 0, 1}, saved, damage);
    Frame();
    return c;
  }
  game::Minable& Rock(Vec3 at) { return MakeMinable("Rock", at, {.tool = Kind::Mine}); }
  game::Minable& Tree(Vec3 at, int health = 10) {
    return MakeMinable("Tree", at, {.tool = Kind::Chop, .maxHealth = health});
  }
};

struct TargetCase {
  const char* what;
  std::vector<Kind> saved;            // owned besides the axe
  std::optional<Kind> toolOut;        // the tool in the hand after the release
  std::optional<std::string> sign;    // the picture on the sign, if it opens
  int rockHealth, treeHealth;         // after one swing of damage 2
};

// The rock stands 2 ahead and the tree 2 behind: only what is in front picks the tool, but the
// swing works on everything around that an owned tool can hit.
TEST_F(CharacterMiningTest, TheThingInFrontPicksTheToolAndEverySwingHitsAllAroundThatAnOwnedToolCanHit) {
  const TargetCase cases[] = {
      {"pickaxe and axe owned", {Kind::Mine}, Kind::Mine, std::nullopt, 8, 8},
      {"no pickaxe", {}, std::nullopt, "pickaxe", 10, 10},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.what);
    prefs.DeleteAll();
    Character& who = Ready(c.saved);
    game::Minable& rock = Rock({0, 0, 2});
    game::Minable& tree = Tree({0, 0, -2});
    Touch();
    Release();
    EXPECT_EQ(who.Mining(), c.toolOut.has_value());
    for (Kind kind : game::kToolKinds) EXPECT_EQ(who.Shows(kind), c.toolOut == kind);
    EXPECT_EQ(who.defaultTool->activeSelf(), !c.toolOut);
    EXPECT_EQ(who.sign->IsInvoking(game::ToolNotif::kClose), c.sign.has_value());
    if (c.sign) {
      EXPECT_EQ(who.sign->tool_icon->sprite, *c.sign);
    }

    who.mining->ToolHit();  // the swing's impact frame
    EXPECT_EQ(rock.health, c.rockHealth);
    EXPECT_EQ(tree.health, c.treeHealth);

    runtime.DestroyImmediate(*who.root);
    runtime.DestroyImmediate(rock.object());
    runtime.DestroyImmediate(tree.object());
  }
}

TEST_F(CharacterMiningTest, SomethingExactlyBesideTheCharacterIsNoTarget) {
  Character& who = Ready({});
  game::Minable& beside = Tree({2, 0, 0});
  Touch();
  Release();
  EXPECT_FALSE(who.Mining());
  EXPECT_FALSE(who.sign->IsInvoking(game::ToolNotif::kClose));
  who.mining->ToolHit();
  EXPECT_EQ(beside.health, 10);
}

TEST_F(CharacterMiningTest, TheMissingToolSignStaysUpWhileTheCharacterStandsAtTheTargetAndClosesAfterItLeaves) {
  Character& who = Ready({});
  Rock({0, 0, 2});
  Touch();
  Release();
  EXPECT_EQ(who.sign->anim->currentClip(), "ToolNotif_Open");
  Seconds(6.f);
  EXPECT_EQ(who.sign->anim->currentClip(), "ToolNotif_Open") << "still standing at the rock";

  who.root->transform().SetPosition({0, 0, -3});  // walked away: 5 units from the rock
  Seconds(game::CharacterMining::kNotifSeconds - 0.1f);
  EXPECT_EQ(who.sign->anim->currentClip(), "ToolNotif_Open") << "up long enough to be read";
  Seconds(0.2f);
  EXPECT_EQ(who.sign->anim->currentClip(), game::ToolNotif::kCloseClip);
  EXPECT_EQ(who.mining->missingFor().owner.get(), nullptr);
}

TEST_F(CharacterMiningTest, TheMissingToolSignSaysWhereTheToolIs) {
  Character& who = Ready({});
  auto& hint = who.sign->object().AddComponent<engine::TextMesh>();
  who.sign->hint_text = &hint;
  who.sign->hints = {"Free the pickaxe at the camp", "", "Free the sickle at the fort"};
  Rock({0, 0, 2});
  Touch();
  Release();
  EXPECT_EQ(hint.text, "Free the pickaxe at the camp");
}

TEST_F(CharacterMiningTest, AUsedUpTargetLeavesTheSwingWithoutTheNextOneMissingItsHitAndTheToolGoesAwayWithTheLast) {
  Character& who = Ready({});
  game::Minable& small = Tree({0.5f, 0, 1.5f}, 2);
  game::Minable& big = Tree({-0.5f, 0, 1.5f}, 4);
  Touch();
  Release();
  ASSERT_EQ(who.mining->destructables.size(), 2u);

  who.mining->ToolHit();
  EXPECT_EQ(small.health, 0);
  EXPECT_EQ(big.health, 2);
  EXPECT_EQ(who.mining->destructables.size(), 1u);
  EXPECT_TRUE(who.Mining());

  who.mining->ToolHit();
  EXPECT_EQ(big.health, 0);
  EXPECT_FALSE(who.Mining());
  EXPECT_TRUE(who.defaultTool->activeSelf());
}

TEST_F(CharacterMiningTest, TouchingDuringASwingPutsTheToolAwayAndThePendingImpactHitsNothing) {
  Character& who = Ready({});
  game::Minable& tree = Tree({0, 0, 1.5f});
  Touch();
  Release();
  who.mining->SetTrail(1);
  EXPECT_TRUE(who.mining->currentTool.Trail->emitting);

  Touch();
  EXPECT_FALSE(who.Mining());
  EXPECT_FALSE(who.Shows(Kind::Chop));
  EXPECT_FALSE(who.mining->currentTool.Trail->emitting) << "the trail stops with the tool";
  const int before = PickupsOut();
  who.mining->ToolHit();
  EXPECT_EQ(tree.health, 10);
  EXPECT_EQ(PickupsOut(), before);
}

TEST_F(CharacterMiningTest, WarOrACarriedAnimalSuspendsMiningUntilBothAreOver) {
  Character& who = Ready({});
  game::Minable& tree = Tree({0, 0, 1.5f});
  warMode.SetValue(true);
  holding.SetValue(true);
  warMode.SetValue(false);
  Touch();
  Release();
  EXPECT_FALSE(who.Mining()) << "still carrying";
  holding.SetValue(false);
  Touch();
  Release();
  EXPECT_TRUE(who.Mining());
  who.mining->ToolHit();
  EXPECT_EQ(tree.health, 8);
}

}  // namespace
