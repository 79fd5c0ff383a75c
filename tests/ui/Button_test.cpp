// Buttons and the canvas's hold on presses: a click needs a press and a release on the button, and
// a press on a control is the interface's, never the world's.

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

namespace {

using engine::Vec2;
using testsupport::Placement;

// A 200 × 100 button centred on a 1080 × 1920 screen: it covers (440, 910) to (640, 1010).
const Vec2 kOnButton{540, 960};
// Near the button's upper right corner, and outside the left half that a later test covers with
// another control.
const Vec2 kAlsoOnButton{620, 1000};
const Vec2 kOffButton{540, 1300};

// Puts one button with an image in the middle of a canvas and counts its clicks through a
// listener. Tests feed pointer events, either through the one-frame helpers or by pushing them
// into the input and running a frame themselves. They then compare the click count with two
// separate reports: whether the pointer is over a control now, and whether the current press began
// on one. The parametrised suites below reuse this setup for tables of gestures and of ways to
// block the button.
class ButtonTest : public testsupport::UiFixture {
 protected:
  ButtonTest() {
    canvas = &CreateCanvas();
    engine::RectTransform& rt = CreateElement(canvas->object(), "Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    image = &rt.object().AddComponent<engine::Image>();
    button = &rt.object().AddComponent<engine::Button>();
    // The connection is kept in a member so the listener lasts as long as the fixture. It is
    // declared last and so destroyed first, before the counter that the listener changes.
    clicks = button->onClick.AddListener([this] { ++clickCount; });
  }

  engine::Canvas* canvas = nullptr;
  engine::Image* image = nullptr;
  engine::Button* button = nullptr;
  int clickCount = 0;
  engine::ScopedConnection clicks;
};

// A row of the gesture table: the pointer events in order, and the total number of clicks expected
// once they have all run.
struct Gesture {
  const char* name;
  std::vector<std::pair<engine::PointerEventKind, Vec2>> steps;  // one frame each
  int clicks;
};

class Gestures : public ButtonTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(Gestures, ClickOnlyWhenThePressStartsAndEndsOnTheButton) {
  for (const auto& [kind, at] : GetParam().steps) Pointer(kind, at);
  EXPECT_EQ(clickCount, GetParam().clicks);
  // Each gesture ends with the pointer up, so the button must not stay pressed, even when the
  // release happened elsewhere.
  EXPECT_FALSE(button->isPressed());
}

using K = engine::PointerEventKind;
// The Move steps give the button a frame in which the pointer is away. Leaving only suspends the
// click: coming back before the release still gives 1, while a press that began outside gives 0.
// The last argument turns each name into a test name, so names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Button, Gestures,
    ::testing::Values(
        Gesture{"PressAndReleaseOnIt", {{K::Down, kOnButton}, {K::Up, kAlsoOnButton}}, 1},
        Gesture{"PressOnItReleaseOff", {{K::Down, kOnButton}, {K::Move, kOffButton}, {K::Up, kOffButton}}, 0},
        Gesture{"PressOffReleaseOnIt", {{K::Down, kOffButton}, {K::Move, kOnButton}, {K::Up, kOnButton}}, 0},
        Gesture{"LeaveAndComeBackBeforeRelease",
                {{K::Down, kOnButton}, {K::Move, kOffButton}, {K::Move, kAlsoOnButton}, {K::Up, kAlsoOnButton}},
                1},
        Gesture{"TwoTaps", {{K::Down, kOnButton}, {K::Up, kOnButton}, {K::Down, kOnButton}, {K::Up, kOnButton}}, 2}),
    [](const ::testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, APressAndReleaseInsideOneFrameClicks) {
  // Both events wait in the input before the single frame. Looking only at the pointer's state at
  // the end of the frame would miss the press, as it is already up again.
  input.Push(K::Down, kOnButton);
  input.Push(K::Up, kOnButton);
  Frame();
  EXPECT_EQ(clickCount, 1);
}

TEST_F(ButtonTest, APressOnTheButtonIsReportedAsOverAControlForItsWholeLife) {
  bool overAtPress = false;
  Press(kOnButton);
  overAtPress = engine::Canvas::IsPointerOverControl();
  EXPECT_TRUE(overAtPress);
  EXPECT_TRUE(input.pointer().overControl);
  EXPECT_TRUE(button->isPressed());
  // The two reports part here: the class-wide query follows the pointer's position and turns
  // false, while overControl keeps what was decided at the press.
  Drag(kOffButton);
  EXPECT_FALSE(engine::Canvas::IsPointerOverControl());
  EXPECT_TRUE(input.pointer().overControl);  // the press stays the interface's
  Release(kOffButton);
  // A new press decides overControl afresh; the value from the previous press must not linger.
  Press(kOffButton);
  EXPECT_FALSE(engine::Canvas::IsPointerOverControl());
  EXPECT_FALSE(input.pointer().overControl);
}

TEST_F(ButtonTest, ANonInteractableButtonStillTakesThePressButDoesNotClick) {
  button->interactable = false;
  Press(kOnButton);
  EXPECT_TRUE(input.pointer().overControl);
  Release(kOnButton);
  EXPECT_EQ(clickCount, 0);
}

// setUp is a plain function pointer, so the lambdas in the table cannot capture anything and get
// the object, image and button as arguments.
struct BlockCase {
  const char* name;
  void (*setUp)(engine::Object& buttonObject, engine::Image& image, engine::Button& button);
  bool over;
  int clicks;
};

class Blocking : public ButtonTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(Blocking, DecidesWhetherTheButtonTakesThePress) {
  GetParam().setUp(button->object(), *image, *button);
  Press(kOnButton);
  EXPECT_EQ(input.pointer().overControl, GetParam().over);
  Release(kOnButton);
  EXPECT_EQ(clickCount, GetParam().clicks);
}

// Taking the press and clicking are separate outcomes. Rows with true and 0 swallow the press
// without a click; rows with false let it through.
INSTANTIATE_TEST_SUITE_P(
    Button, Blocking,
    ::testing::Values(
        BlockCase{"AsItIs", [](engine::Object&, engine::Image&, engine::Button&) {}, true, 1},
        BlockCase{"InactiveObject", [](engine::Object& o, engine::Image&, engine::Button&) { o.SetActive(false); }, false, 0},
        BlockCase{"GroupThatLetsPressesThrough",
                  [](engine::Object& o, engine::Image&, engine::Button&) {
                    o.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
                  },
                  false, 0},
        BlockCase{"NonInteractableGroup",
                  [](engine::Object& o, engine::Image&, engine::Button&) {
                    // This group sits on the parent, the canvas object, so its setting has to
                    // reach down to the button.
                    o.parent()->AddComponent<engine::CanvasGroup>().interactable = false;
                  },
                  true, 0},
        BlockCase{"DisabledButtonOverAnImage",
                  [](engine::Object&, engine::Image&, engine::Button& b) { b.SetEnabled(false); }, true, 0},
        BlockCase{"DisabledButtonOverAnImageThatIsNoTarget",
                  [](engine::Object&, engine::Image& i, engine::Button& b) {
                    b.SetEnabled(false);
                    // With the button disabled, the image alone would still take the press, as the
                    // row above shows; switching off its target flag leaves nothing to hit.
                    i.raycastTarget = false;
                  },
                  false, 0}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, TheTopmostControlTakesThePress) {
  // A later sibling draws over the button and covers its left half.
  engine::RectTransform& cover = CreateElement(canvas->object(), "Cover", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1.f, 0.5f}, {0, 0}, {100, 100}});
  // The cover's pivot is on its right edge at the screen's centre, so it spans x 440 to 540. The
  // press at x 480 lies on both controls and goes to the cover; the one at x 620 lies only on the
  // button.
  engine::Button& coverButton = cover.object().AddComponent<engine::Button>();
  int coverClicks = 0;
  engine::ScopedConnection c = coverButton.onClick.AddListener([&] { ++coverClicks; });
  Press({480, 960});
  Release({480, 960});
  Press(kAlsoOnButton);
  Release(kAlsoOnButton);
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(clickCount, 1);
}

TEST_F(ButtonTest, APressOnAChildOfTheButtonClicksTheButton) {
  engine::RectTransform& icon = CreateElement(button->object(), "Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}});
  // The icon covers 40 by 40 units around the press point but has no button of its own, so the
  // click has to be passed up to its parent.
  icon.object().AddComponent<engine::Image>();
  icon.object().AddComponent<engine::Text>().text = "Go";
  Press(kOnButton);
  Release(kOnButton);
  EXPECT_EQ(clickCount, 1);
}

TEST_F(ButtonTest, ThePressedButtonTintsItsImage) {
  Press(kOnButton);
  EXPECT_EQ(image->stateTint(), button->pressedColor);
  Release(kOnButton);
  // The released tint is checked after one more frame, and the disabled tint likewise gets a frame
  // after the flag changes.
  Frame();
  EXPECT_EQ(image->stateTint(), button->normalColor);
  button->interactable = false;
  Frame();
  EXPECT_EQ(image->stateTint(), button->disabledColor);
}

}  // namespace
