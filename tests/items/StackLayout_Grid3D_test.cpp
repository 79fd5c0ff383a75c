// The stack layout: a rotated grid of cells around the component, sized by a factor or a reference.

#include "game/items/StackLayout_Grid3D.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "support/FrameworkFixture.h"

namespace {

using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
  // Compares the length of the difference, so one tolerance covers the three axes together, and a
  // failure prints the whole point.
  EXPECT_NEAR(glm::distance(actual, expected), 0.f, 1e-5f)
      << "got " << actual.x << ", " << actual.y << ", " << actual.z;
}

class StackLayoutTest : public testsupport::FrameworkFixture {};

TEST_F(StackLayoutTest, AFullLayerOfTwoByTwoStartsTheNextLayerStraightAboveTheFirstCell) {
  engine::Object& carrier = CreateObject("Stack");
  // A place off the origin and a quarter turn make the test fail if the layout ignores either one.
  // The turn is about y, so the step between layers still points straight up.
  carrier.transform().SetPosition({3, 0, -2});
  carrier.transform().SetRotation(engine::Euler(0, 90, 0));
  auto& layout = AddComponent<game::StackLayout_Grid3D>(carrier, [](game::StackLayout_Grid3D& l) {
    l.rows = 2;
    l.cols = 2;
    // The height of a layer is the cell's 0.5 plus the gap of 0.2, which gives the 0.7 expected
    // below. Four cells fill a layer, so index 4 is layer 1 with nothing left over for row or
    // column.
    l.cellsSpace = {0.1f, 0.2f, 0.1f};
    l.cellsScale = {0.5f, 0.5f, 0.5f};
  });
  const game::StackCell first = layout.IndexToWorldPosition(0);
  const game::StackCell fifth = layout.IndexToWorldPosition(4);
  ExpectNear(fifth.position, first.position + Vec3(0, 0.7f, 0));
  const auto cell = layout.IndexDecompose(4);
  EXPECT_EQ(cell.layer, 1);
  EXPECT_EQ(cell.row, 0);
  EXPECT_EQ(cell.col, 0);
  // The layer's four cells sit around the centre, turned with the carrier.
  Vec3 sum{0.f};
  for (int i = 0; i < 4; ++i) sum += layout.IndexToWorldPosition(i).position;
  // The average keeps the carrier's y of 0, so without a reference renderer the first layer is
  // centred on the component and not lifted.
  ExpectNear(sum / 4.f, {3, 0, -2});
  EXPECT_NEAR(engine::Angle(first.rotation, carrier.transform().rotation()), 0.f, 1e-3f);
  ExpectNear(first.scale, {0.5f, 0.5f, 0.5f});
}

TEST_F(StackLayoutTest, AReferenceRendererSizesTheCellsAndLiftsTheStackByHalfACell) {
  engine::Object& box = CreateObject("Crate");
  // The height of 0.4 puts the first cell's centre at 0.2, so the crate rests on the component's
  // level. The next centre is 0.4 higher, at 0.6, which leaves no gap between crates by default.
  auto& reference = AddComponent<engine::MeshRenderer>(box, [](engine::MeshRenderer& m) { m.size = {1, 0.4f, 1}; });
  engine::Object& stack = CreateObject("Stack");
  auto& layout = AddComponent<game::StackLayout_Grid3D>(stack, [&](game::StackLayout_Grid3D& l) {
    l.rows = 1;
    l.cols = 1;
    l.scaleReference = &reference;
  });
  ExpectNear(layout.IndexToWorldPosition(0).position, {0, 0.2f, 0});
  ExpectNear(layout.IndexToWorldPosition(1).position, {0, 0.6f, 0});
}

}  // namespace
