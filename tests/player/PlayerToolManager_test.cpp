// The character's tools: owned by saved flag with the axe always owned, collected once, put away
// while an animal is carried.

#include "game/player/PlayerToolManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/world/WorldDump.h"
#include "support/MiningFixture.h"

namespace {

using Kind = game::DestrcutionType;

// The test bodies act through the fixture's character, which MakeCharacter sets up. Saved flags
// therefore have to be in prefs before that call, and Owned makes sense only after it.
class PlayerToolManagerTest : public testsupport::MiningFixture {
 protected:
  // Kinds come out in the iteration order of the tools container, and the tests compare whole
  // vectors, so a change of that container's ordering fails them even when the same tools are
  // owned.
  std::vector<Kind> Owned() const {
    std::vector<Kind> owned;
    for (const auto& [kind, data] : character.tools->tools) owned.push_back(kind);
    return owned;
  }
};

// No CollectTool call is made here: both the axe and its saved 1 come from setting the character
// up.
TEST_F(PlayerToolManagerTest, AFreshGameOwnsOnlyTheAxeAndWritesItsKeyAtOnce) {
  MakeCharacter({0, 0, 0}, {0, 0, 1});
  EXPECT_EQ(Owned(), std::vector<Kind>{Kind::Chop});
  EXPECT_TRUE(prefs.HasKey("playerTools_Chop"));
  EXPECT_EQ(prefs.GetInt("playerTools_Chop"), 1);
  EXPECT_EQ(game::DumpTools(), nlohmann::json::array({"Chop"}));
}

// Harvest has a key with value 0, so ownership follows the flag's value and not the key's
// presence. Chop appears without any flag being set here.
TEST_F(PlayerToolManagerTest, SavedFlagsBringTheirToolsBackInKindOrder) {
  prefs.SetInt("playerTools_Slice", 1);
  prefs.SetInt("playerTools_Harvest", 0);
  MakeCharacter({0, 0, 0}, {0, 0, 1}, {Kind::Mine});
  EXPECT_EQ(Owned(), (std::vector<Kind>{Kind::Mine, Kind::Chop, Kind::Slice}));
  EXPECT_TRUE(game::PlayerToolManager::UnlockedTool(Kind::Mine));
  EXPECT_FALSE(game::PlayerToolManager::UnlockedTool(Kind::Harvest));
  EXPECT_EQ(game::DumpTools(), nlohmann::json::array({"Mine", "Chop", "Slice"}));
}

TEST_F(PlayerToolManagerTest, CollectingAnOwnedToolChangesNothingAndANewOneIsAddedOnceWithOneEvent) {
  Character& c = MakeCharacter({0, 0, 0}, {0, 0, 1});
  int events = 0;
  // The handler captures the local counter by reference. The connection is declared after the
  // counter, so it is destroyed first and the handler cannot outlive what it counts in.
  engine::ScopedConnection counting = c.tools->ToolCollectEvent.Add([&] { ++events; });

  c.tools->CollectTool(Kind::Chop);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(Owned(), std::vector<Kind>{Kind::Chop});

  c.tools->CollectTool(Kind::Mine);
  c.tools->CollectTool(Kind::Mine);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(Owned(), (std::vector<Kind>{Kind::Mine, Kind::Chop}));
  EXPECT_TRUE(prefs.GetBool("playerTools_Mine"));
}

TEST_F(PlayerToolManagerTest, AToolKindTheCharacterHasNoModelForIsSavedButNotOwned) {
  Character& c = MakeCharacter({0, 0, 0}, {0, 0, 1});
  // The model entry goes after the character is set up but before the tool is collected, so
  // CollectTool itself has to cope with the missing entry: flag written, tool not added, event not
  // raised.
  std::erase_if(c.tools->rawdata, [](const game::ToolData& d) { return d.Type == Kind::Slice; });
  int events = 0;
  engine::ScopedConnection counting = c.tools->ToolCollectEvent.Add([&] { ++events; });
  c.tools->CollectTool(Kind::Slice);
  EXPECT_TRUE(prefs.GetBool("playerTools_Slice"));
  EXPECT_FALSE(c.tools->HasTool(Kind::Slice));
  EXPECT_EQ(events, 0);
}

TEST_F(PlayerToolManagerTest, CarryingAnAnimalPutsTheToolAwayAndEmptiesTheHandUntilItIsPutDown) {
  Character& c = MakeCharacter({0, 0, 0}, {0, 0, 1});
  Frame();
  EXPECT_TRUE(c.defaultTool->activeSelf()) << "tools are away on the first frame";
  EXPECT_FALSE(c.Shows(Kind::Chop));

  c.tools->ActivateTool(Kind::Chop);
  EXPECT_TRUE(c.Mining());
  EXPECT_TRUE(c.Shows(Kind::Chop));
  EXPECT_FALSE(c.defaultTool->activeSelf());

  // Carrying hides both the tool and defaultTool, a third state besides "tool out" and "default
  // shown". Putting the animal down brings defaultTool back.
  holding.SetValue(true);
  EXPECT_FALSE(c.Mining());
  EXPECT_FALSE(c.Shows(Kind::Chop));
  EXPECT_FALSE(c.defaultTool->activeSelf());
  holding.SetValue(false);
  EXPECT_TRUE(c.defaultTool->activeSelf());
}

}  // namespace
