// The screen-edge pointer: where it sits, which way it points, and when it shows.

#include "game/tutorial/PointerPanel.h"

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/PanelFixture.h"

namespace {

using game::PointerPanel;

// Builds a camera, a player reached through a shared asset, a target tile, and a canvas whose
// panel holds an area, a pointer and the pointer's icon. Tests set the target with the class-wide
// PointerPopUp, run a frame so the panel reacts, then read the pointer's anchored position,
// rotation and active switch. The panel is found through a static instance, which is emptied after
// each test.
class PointerPanelTest : public testsupport::PanelFixture {
 protected:
  // Smaller than the 1080 by 1920 screen, so a point can be on the screen and still be clamped:
  // the limits are 400 either side of the centre and 700 above and below it.
  static constexpr engine::Vec2 kArea{800.f, 1400.f};  // canvas units; one unit a pixel here

  game::ScriptableTransform& playerPos = CreateAsset<game::ScriptableTransform>("values/playerPos");
  engine::Object& player = CreateObject("Player");
  engine::Object& target = CreateObject("Tile");
  engine::RectTransform* pointer = nullptr;
  engine::RectTransform* icon = nullptr;
  PointerPanel* panel = nullptr;

  PointerPanelTest() {
    engine::Screen::SetSize(1080, 1920);
    engine::Object& cam = CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    playerPos.transform = &player;

    engine::Object& canvas = CreateObject("Canvas");
    // Without scaling, a canvas unit stays one pixel, which lets the tests compare anchored
    // positions with pixel distances directly.
    canvas.AddComponent<engine::Canvas>().scaleWithScreenSize = false;
    engine::Object& panelObject = Child(canvas, "PointerPanel");
    panelObject.AddComponent<engine::RectTransform>().Stretch();
    engine::Object& area = Child(panelObject, "Area");
    auto& areaRect = area.AddComponent<engine::RectTransform>();
    areaRect.sizeDelta = kArea;
    engine::Object& pointerObject = Child(area, "Pointer");
    pointer = &pointerObject.AddComponent<engine::RectTransform>();
    icon = &Child(pointerObject, "Icon").AddComponent<engine::RectTransform>();
    // Starts hidden, so a pointer seen as shown was switched on by the panel.
    pointerObject.SetActive(false);
    panel = &AddComponent<PointerPanel>(panelObject, [&](PointerPanel& p) {
      p.player = &playerPos;
      p.pointerArea = &areaRect;
      p.pointer = pointer;
      p.PointerGraphics = icon;
      p.limitDistance = {5.f, 5.f};
    });
  }
  // The instance is static and outlives the fixture; left set, it would carry over into the next
  // test.
  ~PointerPanelTest() override { PointerPanel::instance.Reset(); }

  engine::Object& Child(engine::Object& parent, std::string name) {
    engine::Object& o = CreateObject(std::move(name));
    o.SetParent(&parent, false);
    return o;
  }
  bool PointerShown() const { return pointer->object().activeSelf(); }
  // The screen direction of the pointer's up axis.
  engine::Vec2 PointerUp() const {
    const engine::Vec3 up = pointer->transform().rotation() * engine::kUp;
    return {up.x, up.y};
  }
};

TEST_F(PointerPanelTest, ATargetInViewPlacesThePointerOnItsScreenPointAndTheIconStaysUpright) {
  target.transform().SetPosition({0.f, 0.f, 20.f});  // straight ahead: the screen's centre
  PointerPanel::PointerPopUp(&target.transform());
  Frame();
  EXPECT_NEAR(pointer->anchoredPosition.x, 0.f, 1e-2f);
  EXPECT_NEAR(pointer->anchoredPosition.y, 0.f, 1e-2f);

  // Viewport x 0.75 lies 270 pixels from the centre, inside the limit of 400, so clamping does not
  // alter the expected value.
  const engine::Vec3 rightEdge = engine::Camera::main()->ViewportToWorldPoint({0.75f, 0.5f, 20.f});
  target.transform().SetPosition(rightEdge);
  Frame();

  EXPECT_NEAR(pointer->anchoredPosition.x, 270.f, 0.5f);  // a quarter of 1080 right of the centre
  EXPECT_NEAR(PointerUp().x, -1.f, 1e-3f) << "up points back toward the panel's centre";
  // The icon is a child of the turned pointer and would lie on its side with it; its world
  // rotation is upright only if the turn is undone.
  const engine::Vec3 iconUp = icon->transform().rotation() * engine::kUp;
  EXPECT_NEAR(iconUp.y, 1.f, 1e-4f);
}

TEST_F(PointerPanelTest, ATargetBehindTheCameraIsNegatedAndClampedOntoTheEdgeOfTheArea) {
  // The target is level with the camera, so a plain projection would give y 0. Ending at -700
  // takes both the negation and the clamp.
  target.transform().SetPosition({3.f, 0.f, -10.f});
  PointerPanel::PointerPopUp(&target.transform());

  Frame();

  EXPECT_FLOAT_EQ(pointer->anchoredPosition.y, -kArea.y / 2.f);
  EXPECT_LE(std::abs(pointer->anchoredPosition.x), kArea.x / 2.f);
  // Each axis is clamped by itself: 5000 becomes 400 and -5000 becomes -700, with no scaling along
  // the direction.
  EXPECT_EQ(panel->PositionClamper({5000.f, -5000.f}), engine::Vec2(kArea.x / 2.f, -kArea.y / 2.f));
}

TEST_F(PointerPanelTest, ThePointerShowsOnlyWhileThePlayerIsBeyondTheLimitOnEitherAxis) {
  target.transform().SetPosition({0.f, 0.f, 20.f});
  PointerPanel::PointerPopUp(&target.transform());
  // Offsets from the target at (0, 0, 20) are compared with 5 on x and z separately. (4, 4) stays
  // hidden although its straight distance is about 5.7; (-5, 5) is exactly at the limit and
  // hidden, and its height of 9 is ignored. Shown and hidden alternate, so each step has to flip
  // the switch.
  const struct {
    engine::Vec3 player;
    bool shown;
  } cases[] = {{{6.f, 0.f, 20.f}, true}, {{4.f, 0.f, 16.f}, false}, {{0.f, 0.f, 26.f}, true}, {{-5.f, 9.f, 25.f}, false}};
  for (const auto& c : cases) {
    player.transform().SetPosition(c.player);
    Frame();
    EXPECT_EQ(PointerShown(), c.shown) << c.player.x << ", " << c.player.z;
  }
}

TEST_F(PointerPanelTest, PopDownHidesThePointerEvenWhileThePlayerIsFarAway) {
  target.transform().SetPosition({0.f, 0.f, 20.f});
  player.transform().SetPosition({50.f, 0.f, 0.f});
  PointerPanel::PointerPopUp(&target.transform());
  Frame();
  ASSERT_TRUE(PointerShown());

  // The player stays 50 units off on x, so distance alone would keep the pointer shown.
  PointerPanel::PointerPopDown();
  Frame();

  EXPECT_FALSE(PointerShown());
  EXPECT_FALSE(panel->currentTransform);
}

TEST_F(PointerPanelTest, AGoneTargetLeavesThePointerWhereItWas) {
  target.transform().SetPosition(engine::Camera::main()->ViewportToWorldPoint({0.75f, 0.5f, 20.f}));
  player.transform().SetPosition({50.f, 0.f, 0.f});
  PointerPanel::PointerPopUp(&target.transform());
  Frame();
  const engine::Vec2 where = pointer->anchoredPosition;

  // The player is still beyond the limit and the pointer is already shown, so the frames that
  // follow must leave both its place and its visibility alone.
  DestroyNow(target);
  Frames(3);

  EXPECT_EQ(pointer->anchoredPosition, where);
  EXPECT_TRUE(PointerShown());
}

TEST_F(PointerPanelTest, ClassWideCallsDoNothingWithoutAPanel) {
  // Destroying the panel empties the instance as well. The fixture's panel pointer dangles from
  // here on and must not be used again.
  DestroyNow(panel->object());
  ASSERT_FALSE(PointerPanel::instance);

  PointerPanel::PointerPopUp(&target.transform());
  PointerPanel::PointerPopDown();
}

}  // namespace
