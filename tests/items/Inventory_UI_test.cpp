// The inventory row: slots in the order types entered the container, counts kept up to date,
// emptied slots leaving (or showing a check mark), and the "full" badge.

#include "game/items/Inventory_UI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/feedback/AnimationPlayer.h"
#include "game/items/InventoryMaxNotif.h"
#include "game/items/InventorySlot_UI.h"
#include "support/ItemsFixture.h"

namespace {

using game::Inventory;
using game::InventorySlot_UI;

// Changes an inventory and reads the outcome back from the row's active child objects as short
// strings, left to right. A test builds a slot template and a row bound to the inventory, waits
// two frames for the binding, then adds or uses items. Those later changes are mostly compared
// without stepping a frame, so the row has to react within the call itself. The last test leaves
// the row out and follows a badge through an animation player instead.
class InventoryUiTest : public testsupport::ItemsFixture {
 protected:
  InventorySlot_UI& MakeSlotTemplate(const std::string& name, bool checkable) {
    engine::Object& o = templates->CreateObject(name);
    o.AddComponent<engine::RectTransform>().sizeDelta = {100, 120};
    engine::Object& icon = templates->CreateObject("Icon", &o);
    icon.AddComponent<engine::RectTransform>();
    engine::Object& count = templates->CreateObject("Count", &o);
    count.AddComponent<engine::RectTransform>();
    auto& slot = o.AddComponent<InventorySlot_UI>();
    slot.icon_img = &icon.AddComponent<engine::Image>();
    slot.num_txt = &count.AddComponent<engine::Text>();
    slot.IsCheckable = checkable;
    if (checkable) {
      engine::Object& check = templates->CreateObject("Check", &o);
      // Starts inactive because Shown reads an active check object as a checked slot.
      check.SetActive(false);
      slot.check_go = &check;
    }
    return slot;
  }

  // A row bound to its container: it finds it one frame after its first frame.
  game::Inventory_UI& MakeRow(game::AnyObjectRef target, InventorySlot_UI& slotTemplate) {
    engine::Object& o = CreateObject("Row");
    o.AddComponent<engine::RectTransform>().sizeDelta = {800, 120};
    o.AddComponent<engine::HorizontalLayoutGroup>();
    auto& row = AddComponent<game::Inventory_UI>(o, [&](game::Inventory_UI& r) {
      r.targetObject = target;
      r.Slots_pref = &slotTemplate;
    });
    Frames(2);
    return row;
  }

  // What the row shows, left to right: "icon count" per active slot, "icon ✓" for a checked one.
  static std::vector<std::string> Shown(const game::Inventory_UI& row) {
    std::vector<std::string> out;
    for (engine::Object* child : row.object().children()) {
      // An emptied slot may still be a child of the row, so inactive children are skipped.
      if (!child->activeSelf()) continue;
      auto* slot = child->GetComponent<InventorySlot_UI>();
      // The mark wins over the text, and check_go is null for templates built without one.
      const bool checked = slot->check_go && slot->check_go->activeSelf();
      out.push_back(slot->icon_img->sprite + " " + (checked ? "✓" : slot->num_txt->text));
    }
    return out;
  }

  using Row = std::vector<std::string>;
  game::ItemType& wood = MakeType("Wood");
  game::ItemType& coin = MakeType("Coin", /*takeSpace=*/false);
  game::ItemType& stone = MakeType("Stone");
  Inventory& carried = MakeInventory("items/PlayerInventory", 10);
};

TEST_F(InventoryUiTest, SlotsFollowTheMapOrderAndAnEmptiedTypeComesBackAtTheEndOfTheRow) {
  carried.TryAdd(wood, 2);
  // Adding 0 still creates an entry, which is enough to give the coin a slot between wood and
  // stone.
  carried.TryAdd(coin, 0);
  carried.TryAdd(stone, 1);
  game::Inventory_UI& row = MakeRow({&carried, nullptr}, MakeSlotTemplate("Slot", false));
  EXPECT_EQ(Shown(row), (Row{"Wood 2", "Coin 0", "Stone 1"}));

  carried.TryAdd(wood, 3);
  // A use of zero coins must not make the row treat the coin as emptied, although its count is 0.
  carried.Use(coin, 0);
  EXPECT_EQ(Shown(row), (Row{"Wood 5", "Coin 0", "Stone 1"})) << "a type taking no space keeps showing 0";

  carried.Use(wood, 5);
  EXPECT_EQ(Shown(row), (Row{"Coin 0", "Stone 1"}));
  // Gives the pool a frame to take the wood slot back before wood returns; the stone case below
  // leaves this frame out.
  Frame();
  carried.TryAdd(wood, 1);
  EXPECT_EQ(Shown(row), (Row{"Coin 0", "Stone 1", "Wood 1"}));

  // Emptied and refilled within one frame, before the pool takes the slot back.
  carried.Use(stone, 1);
  carried.TryAdd(stone, 2);
  EXPECT_EQ(Shown(row), (Row{"Coin 0", "Wood 1", "Stone 2"}));
}

TEST_F(InventoryUiTest, ACheckableSlotThatReachesZeroShowsACheckMarkAndStays) {
  carried.TryAdd(wood, 2);
  carried.TryAdd(stone, 1);
  game::Inventory_UI& row = MakeRow({&carried, nullptr}, MakeSlotTemplate("CheckSlot", true));
  carried.Use(wood, 2);
  EXPECT_EQ(Shown(row), (Row{"Wood ✓", "Stone 1"}));
  // Shown hides the text behind the mark, so the text is read directly: reaching zero also clears
  // it.
  EXPECT_EQ(row.SlotOf(wood)->object().GetComponent<InventorySlot_UI>()->num_txt->text, "");
  carried.TryAdd(wood, 1);
  EXPECT_EQ(Shown(row), (Row{"Wood ✓", "Stone 1"})) << "the count shows again, the mark stays until the type is set";
  // Populating sets the type on each slot again, which removes the mark while wood keeps its place
  // in front of stone.
  row.PopulateSlots();
  EXPECT_EQ(Shown(row), (Row{"Wood 1", "Stone 1"}));
}

TEST_F(InventoryUiTest, ARowWhoseTargetIsNoContainerHidesItself) {
  engine::Object& notAContainer = CreateObject("Sign");
  // A Text is a real component but no container, so the row gets a non-null target it cannot use.
  auto& label = AddComponent<engine::Text>(notAContainer);
  game::Inventory_UI& row = MakeRow({nullptr, &label}, MakeSlotTemplate("Slot", false));
  EXPECT_FALSE(row.object().activeSelf());
}

TEST_F(InventoryUiTest, TheFullBadgeMatchesTheInventoryAtStartAndNudgesOnEveryRefusal) {
  struct Case {
    bool startFull;
    bool badgeStartsShown;
  };
  // All four combinations, so a wrong starting state has to be corrected in both directions: a
  // hidden badge on a full inventory and a shown one on an empty inventory.
  for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
    SCOPED_TRACE(testing::Message() << "full " << c.startFull << ", shown " << c.badgeStartsShown);
    // Each case gets an asset of its own, for example inv/badge10 for a full inventory with a
    // hidden badge.
    Inventory& inventory =
        MakeInventory("inv/badge" + std::to_string(c.startFull) + std::to_string(c.badgeStartsShown), 3);
    if (c.startFull) inventory.TryAdd(wood, 3);

    engine::Object& badge = CreateObject("Badge");
    auto& clips = AddComponent<engine::Animation>(badge, [](engine::Animation& a) {
      a.AddClip("Full", 0.2f);
      a.AddClip("Full_Close", 0.2f, {{0.2f, "Deactive", nullptr}});
      a.AddClip("Full_notif", 0.3f);
      a.clip = "Full";
    });
    auto& player = AddComponent<game::AnimationPlayer>(badge, [&](game::AnimationPlayer& p) {
      p.Prefix = "Full";
      p.Anim = &clips;
    });
    badge.SetActive(c.badgeStartsShown);
    AddComponent<game::InventoryMaxNotif>(CreateObject("Notif"), [&](game::InventoryMaxNotif& n) {
      n.target = &inventory;
      n.anim = &player;
    });
    // Half a second outlasts every clip, the longest being 0.3 s, so the badge has settled when it
    // is read.
    Seconds(0.5f);
    EXPECT_EQ(badge.activeSelf(), c.startFull);

    // A case that started full refuses this add, the others go from 0 to 3 of 3; either way the
    // badge must then be visible.
    inventory.TryAdd(wood, 3);
    Seconds(0.5f);
    ASSERT_TRUE(badge.activeSelf());
    inventory.TryAdd(wood, 1);
    EXPECT_EQ(clips.currentClip(), "Full_notif") << "a refused add nudges the badge";
    Seconds(0.5f);
    // One unit used leaves 2 of 3, so the badge closes and its object is inactive once the closing
    // clip has had time to run.
    inventory.Use(wood, 1);
    Seconds(0.5f);
    EXPECT_FALSE(badge.activeSelf());
  }
}

}  // namespace
