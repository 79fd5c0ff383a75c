// Horizontal and vertical layout groups: padding, spacing, alignment, controlled sizes, rebuilds.

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/UiFixture.h"

namespace {

using engine::Rect;
using engine::TextAnchor;
using engine::Vec2;
using testsupport::ExpectRect;
using testsupport::Placement;

class LayoutGroupTest : public testsupport::UiFixture {
 protected:
  // A 600 × 200 group centred on the screen: its rectangle is (240, 860) to (840, 1060).
  template <class Group>
  Group& MakeGroup(Vec2 size, std::vector<Vec2> childSizes) {
    engine::Canvas& canvas = CreateCanvas();
    group = &CreateElement(canvas.object(), "Group", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size});
    children.clear();
    // Pivots and anchors differ on purpose: the group places rectangles, whatever their pivots.
    const Vec2 pivots[] = {{0.5f, 0.5f}, {0.f, 0.f}, {1.f, 0.3f}};
    for (std::size_t i = 0; i < childSizes.size(); ++i)
      children.push_back(&CreateElement(group->object(), "Child" + std::to_string(i),
                                        {{0.2f, 0.7f}, {0.2f, 0.7f}, pivots[i % 3], {33, -17}, childSizes[i]}));
    return group->object().AddComponent<Group>();
  }

  engine::RectTransform* group = nullptr;
  std::vector<engine::RectTransform*> children;
};

TEST_F(LayoutGroupTest, ARowIsCentredInsideItsPaddingWithSpacingBetweenChildren) {
  auto& row = MakeGroup<engine::HorizontalLayoutGroup>({600, 200}, {{100, 50}, {100, 80}, {100, 50}});
  row.padding = {10, 10, 20, 20};
  row.spacing = 10.f;
  row.childAlignment = TextAnchor::MiddleCenter;
  row.ForceRebuild();
  // Content 320 wide inside 580: it starts 140 in from the group's left edge (240).
  ExpectRect(children[0]->screenRect(), {{380, 935}, {480, 985}}, "first");
  ExpectRect(children[1]->screenRect(), {{490, 920}, {590, 1000}}, "second");
  ExpectRect(children[2]->screenRect(), {{600, 935}, {700, 985}}, "third");
}

struct AlignmentCase {
  TextAnchor alignment;
  Rect first;
};

TEST_F(LayoutGroupTest, AColumnStacksFromTheTopAndAlignsEachChildAcross) {
  auto& column = MakeGroup<engine::VerticalLayoutGroup>({600, 200}, {{100, 50}, {200, 60}});
  column.padding = {10, 20, 5, 15};
  column.spacing = 20.f;
  for (const AlignmentCase& c : {AlignmentCase{TextAnchor::UpperLeft, {{250, 1005}, {350, 1055}}},
                                 AlignmentCase{TextAnchor::MiddleCenter, {{485, 980}, {585, 1030}}},
                                 AlignmentCase{TextAnchor::LowerRight, {{720, 955}, {820, 1005}}}}) {
    column.childAlignment = c.alignment;
    column.ForceRebuild();
    ExpectRect(children[0]->screenRect(), c.first, "first child, alignment " + std::to_string(static_cast<int>(c.alignment)));
    // The second child sits 20 below the first, whatever the alignment.
    EXPECT_NEAR(children[1]->screenRect().max.y, c.first.min.y - 20.f, 1e-3f);
  }
}

TEST_F(LayoutGroupTest, ControlledSizesShareTheRowAndFillItsHeight) {
  auto& row = MakeGroup<engine::HorizontalLayoutGroup>({600, 200}, {{10, 10}, {10, 10}});
  row.padding = {0, 0, 0, 0};
  row.spacing = 20.f;
  row.childControlWidth = true;
  row.childControlHeight = true;
  row.ForceRebuild();
  ExpectRect(children[0]->screenRect(), {{240, 860}, {530, 1060}}, "first");
  ExpectRect(children[1]->screenRect(), {{550, 860}, {840, 1060}}, "second");
}

TEST_F(LayoutGroupTest, InactiveChildrenTakeNoPlaceAndReversedRowsRunTheOtherWay) {
  auto& row = MakeGroup<engine::HorizontalLayoutGroup>({600, 200}, {{100, 50}, {100, 50}, {100, 50}});
  children[1]->object().SetActive(false);
  row.reverseArrangement = true;
  row.ForceRebuild();
  ExpectRect(children[2]->screenRect(), {{240, 1010}, {340, 1060}}, "last child comes first");
  ExpectRect(children[0]->screenRect(), {{340, 1010}, {440, 1060}}, "first child comes second");
}

TEST_F(LayoutGroupTest, TheCanvasLaysOutGroupsEveryFrameParentsFirst) {
  auto& outer = MakeGroup<engine::VerticalLayoutGroup>({600, 200}, {{300, 100}});
  outer.childAlignment = TextAnchor::UpperLeft;
  auto& inner = children[0]->object().AddComponent<engine::HorizontalLayoutGroup>();
  inner.spacing = 5.f;
  engine::RectTransform& a = CreateElement(children[0]->object(), "A", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {40, 40}});
  engine::RectTransform& b = CreateElement(children[0]->object(), "B", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {40, 40}});
  Frame();
  // The inner row sits at the outer column's top left, and lines its children up inside itself.
  ExpectRect(children[0]->screenRect(), {{240, 960}, {540, 1060}}, "inner row");
  ExpectRect(a.screenRect(), {{240, 1020}, {280, 1060}}, "A");
  ExpectRect(b.screenRect(), {{285, 1020}, {325, 1060}}, "B");
  // A child added later is placed by the next frame's pass.
  engine::RectTransform& c = CreateElement(children[0]->object(), "C", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {40, 40}});
  Frame();
  ExpectRect(c.screenRect(), {{330, 1020}, {370, 1060}}, "C");
  (void)inner;
}

// The canvases lay out the groups that are enabled, parents first whatever order they were enabled
// in, and only under an enabled root canvas.
TEST_F(LayoutGroupTest, AGroupEnabledBeforeItsParentGroupIsStillLaidOutAfterIt) {
  // The outer column sizes the row, and the row centres its child in whatever size it was given.
  auto& outer = MakeGroup<engine::VerticalLayoutGroup>({600, 200}, {{300, 100}});
  outer.childControlWidth = outer.childControlHeight = true;
  outer.SetEnabled(false);
  children[0]->object().AddComponent<engine::HorizontalLayoutGroup>().childAlignment = TextAnchor::MiddleCenter;
  engine::RectTransform& a =
      CreateElement(children[0]->object(), "A", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {40, 40}});
  outer.SetEnabled(true);
  canvases.UpdateLayout();  // one pass settles both
  ExpectRect(a.screenRect(), {{520, 940}, {560, 980}}, "A in the middle of the row the column sized");

  engine::Canvas& off = CreateCanvas("Off");
  engine::RectTransform& rowRect =
      CreateElement(off.object(), "Row", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200}});
  engine::RectTransform& lone =
      CreateElement(rowRect.object(), "Lone", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {7, 9}, {40, 40}});
  rowRect.object().AddComponent<engine::HorizontalLayoutGroup>();
  off.SetEnabled(false);
  Frame();
  EXPECT_EQ(lone.anchoredPosition, Vec2(7, 9)) << "a group under a disabled canvas is left alone";
  off.SetEnabled(true);
  Frame();
  EXPECT_NE(lone.anchoredPosition, Vec2(7, 9)) << "and placed once the canvas is back";
}

// A group places its children again only when something it reads has changed, but then it does,
// whichever of the things it reads changed: its own fields, a child's size, the group's rectangle.
TEST_F(LayoutGroupTest, TheCanvasPlacesChildrenAgainWhenAnythingTheyDependOnChanged) {
  auto& row = MakeGroup<engine::HorizontalLayoutGroup>({600, 200}, {{100, 50}, {100, 50}});
  Frames(3);
  ExpectRect(children[1]->screenRect(), {{340, 1010}, {440, 1060}}, "settled");
  children[0]->sizeDelta = {150, 50};
  Frame();
  ExpectRect(children[1]->screenRect(), {{390, 1010}, {490, 1060}}, "after a wider first child");
  row.spacing = 10.f;
  Frame();
  ExpectRect(children[1]->screenRect(), {{400, 1010}, {500, 1060}}, "after more spacing");
  group->sizeDelta = {600, 300};
  Frame();
  ExpectRect(children[1]->screenRect(), {{400, 1060}, {500, 1110}}, "after a taller group");
  children[0]->object().SetActive(false);
  Frame();
  ExpectRect(children[1]->screenRect(), {{240, 1060}, {340, 1110}}, "after the first child went");
}

}  // namespace
