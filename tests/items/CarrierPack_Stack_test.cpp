// The carried stack: one piece per carried unit on a stack layout, growing in as items arrive and
// closing up as stations take them.

#include "game/items/CarrierPack_Stack.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/items/StackLayout_Grid3D.h"
#include "support/ItemsFixture.h"

namespace {

using engine::Vec3;

// Fills and empties an inventory and checks which pieces the stack shows for it, where they stand
// and at what scale. The tests never tell the stack about a change: it follows the inventory
// assigned to it in MakeStack, which runs before the first Frame. MakeStack also leaves the layout
// in a shared field, from which the tests take the world position expected for an index. The last
// test adds a carrier and a thrown pickup, which ends its flight at the stack's store position.
class CarrierPackStackTest : public testsupport::ItemsFixture {
 protected:
  game::CarrierPack_Stack& MakeStack(game::Inventory& inventory) {
    // The batch lives until the function returns, so both objects are created and all fields
    // assigned inside it.
    engine::Runtime::Batch batch(runtime);
    engine::Object& back = CreateObject("Back");
    back.transform().SetPosition({1.f, 1.f, 0.f});
    layout = &back.AddComponent<game::StackLayout_Grid3D>();
    layout->rows = 2;
    layout->cols = 1;
    layout->cellsSpace = {-0.5f, -0.8f, -0.8f};
    auto& stack = CreateObject("Carrier").AddComponent<game::CarrierPack_Stack>();
    stack.inventory = &inventory;
    stack.layout = layout;
    stack.popDuration = 0.25f;
    // Only wood and stone get a piece. The templates are created under templates, apart from the
    // carrier.
    stack.pieces = {{&wood, &templates->CreateObject("Log")}, {&stone, &templates->CreateObject("Block")}};
    return stack;
  }

  Vec3 PieceAt(const game::CarrierPack_Stack& stack, std::size_t i) const {
    return stack.shownPiece(i)->transform().position();
  }

  game::ItemType& wood = MakeType("Wood");
  game::ItemType& stone = MakeType("Stone");
  game::ItemType& coin = MakeType("Coin", false);
  game::ItemType& gem = MakeType("Gem");  // has no piece
  game::StackLayout_Grid3D* layout = nullptr;
};

TEST_F(CarrierPackStackTest, EachCarriedUnitStandsInItsCellBottomFirstAndTakenItemsCloseTheGap) {
  game::Inventory& carried = MakeInventory("items/Carry");
  game::CarrierPack_Stack& stack = MakeStack(carried);
  Frame();
  EXPECT_EQ(stack.shownCount(), 0u);

  carried.TryAdd(wood, 3);
  carried.TryAdd(stone, 2);
  carried.TryAdd(coin, 5);
  carried.TryAdd(gem, 1);
  // Eleven units were added, but only the 3 wood and 2 stone are shown.
  ASSERT_EQ(stack.shownCount(), 5u) << "coins take no space and gems have no piece";
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_NEAR(glm::distance(PieceAt(stack, i), layout->IndexToWorldPosition(static_cast<int>(i)).position), 0.f,
                1e-5f);
  EXPECT_NEAR(glm::distance(stack.GetStorePos(), PieceAt(stack, 4)), 0.f, 1e-5f) << "the top of the stack";

  // Wood fills indices 0 to 2, so index 3 is the first stone. Its address is kept to tell a moved
  // piece from a newly made one.
  const engine::Object* firstStone = stack.shownPiece(3);
  carried.Use(wood, 2);
  ASSERT_EQ(stack.shownCount(), 3u);
  EXPECT_EQ(stack.shownPiece(1), firstStone) << "the stones above moved down";
  // No frame runs between Use and this check, so the gap closes within the call.
  EXPECT_NEAR(glm::distance(PieceAt(stack, 1), layout->IndexToWorldPosition(1).position), 0.f, 1e-5f);

  carried.Use(stone, 2);
  carried.Use(wood, 1);
  EXPECT_EQ(stack.shownCount(), 0u);
  // With nothing shown there is no top piece, and the store position falls back to the first cell.
  EXPECT_NEAR(glm::distance(stack.GetStorePos(), layout->IndexToWorldPosition(0).position), 0.f, 1e-5f);
}

TEST_F(CarrierPackStackTest, ANewPieceGrowsInWhileWhatWasCarriedAtTheStartIsThereAtFullSize) {
  // The saved amount has to be written before MakeInventory for the inventory to start with two
  // wood.
  prefs.SetInt("Test_Wood", 2);
  game::Inventory& carried = MakeInventory("items/Carry");
  game::CarrierPack_Stack& stack = MakeStack(carried);
  Frame();
  ASSERT_EQ(stack.shownCount(), 2u);
  // One frame is much shorter than the popDuration of 0.25 s, so a piece that was growing in could
  // not be at full size yet.
  EXPECT_FLOAT_EQ(stack.shownPiece(1)->transform().localScale().x, 1.f);

  carried.TryAdd(wood, 1);
  ASSERT_EQ(stack.shownCount(), 3u);
  EXPECT_FLOAT_EQ(stack.shownPiece(2)->transform().localScale().x, 0.f);
  Seconds(0.125f);
  // Half of popDuration has passed, so the scale is about half. After another 0.2 s the total of
  // 0.325 s is past the end, and the scale stops at 1.
  EXPECT_NEAR(stack.shownPiece(2)->transform().localScale().x, 0.5f, 0.05f);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(stack.shownPiece(2)->transform().localScale().x, 1.f);
  EXPECT_FLOAT_EQ(stack.shownPiece(0)->transform().localScale().x, 1.f);
}

TEST_F(CarrierPackStackTest, ACollectedPickupFliesToTheTopOfTheStackAndGoesBackToItsPool) {
  game::Inventory& carried = MakeInventory("items/Carry");
  game::CarrierPack_Stack& stack = MakeStack(carried);
  game::Container& carrier = MakeCarrier(carried, {0.f, 0.f, 0.f}, 0.2f);
  carrier.pack = &stack;
  game::PickupItem_Item& pickupTemplate = MakePickupTemplate(wood, 0.3f);
  Frame();
  game::PickupItem* thrown = pickupTemplate.Create({0.3f, 0.f, 0.f}, {0.3f, 0.f, 0.2f}, 1);
  ASSERT_NE(thrown, nullptr);
  // The loop ends after 60 frames even if the pickup is never taken, and the next line then fails
  // the test instead of letting it hang.
  for (int i = 0; i < 60 && carried.GetAmount(wood) == 0; ++i) Frame();  // lands, settles, is taken
  ASSERT_EQ(carried.GetAmount(wood), 1);
  ASSERT_EQ(stack.shownCount(), 1u);
  // The unit is counted and its piece shown as soon as the pickup is taken, while the pickup
  // itself is still flying. It is active after 0.1 s and switched off by 0.25 s.
  Seconds(0.1f);
  EXPECT_TRUE(thrown->object().activeSelf()) << "still on its way";
  Seconds(0.15f);
  EXPECT_NEAR(glm::distance(thrown->transform().position(), stack.GetStorePos()), 0.f, 1e-4f)
      << "ends on the top of the stack";
  EXPECT_FALSE(thrown->object().activeSelf());
}

}  // namespace
