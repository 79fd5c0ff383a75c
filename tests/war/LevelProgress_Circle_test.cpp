// The circular level display: the current and next level's numbers, a test override of the level,
// a fill that eases a tenth of the way each frame, and one display at a time.

#include "game/war/LevelProgress_Circle.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/FrameworkFixture.h"

namespace {

// Drives the display through RefreshAll and Fill_Change and reads back the two texts and the ring.
// RefreshAll sets the numbers and zeroes both the fill and its target at once; Fill_Change gives a
// new target, and the frames after it bring the ring closer.
class LevelProgressCircleTest : public testsupport::FrameworkFixture {
 protected:
  LevelProgressCircleTest() {
    engine::Runtime::Batch batch(runtime);
    engine::Object& root = CreateObject("Level");
    fill = &runtime.CreateObject("Fill", &root).AddComponent<engine::Image>();
    current = &runtime.CreateObject("Current", &root).AddComponent<engine::Text>();
    next = &runtime.CreateObject("Next", &root).AddComponent<engine::Text>();
    circle = &root.AddComponent<game::LevelProgress_Circle>();
    circle->fillImage = fill;
    circle->num1_text = current;
    circle->num2_text = next;
  }

  engine::Image* fill = nullptr;
  engine::Text* current = nullptr;
  engine::Text* next = nullptr;
  game::LevelProgress_Circle* circle = nullptr;
};

TEST_F(LevelProgressCircleTest, RefreshingShowsTheLevelAndTheNextAndEmptiesTheRingUnlessATestLevelIsSet) {
  struct Case {
    bool isTestNum;
    int passed;
    const char* shown;
    const char* nextShown;
  };
  // With isTestNum set, testLevel 9 replaces the passed number, so 4 and 1 both read 9 and 10.
  const Case cases[] = {{false, 4, "4", "5"}, {true, 4, "9", "10"}, {true, 1, "9", "10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.passed);
    // Starts part full so that the emptying can be seen.
    fill->fillAmount = 0.6f;
    circle->isTestNum = c.isTestNum;
    circle->testLevel = 9;
    circle->RefreshAll(c.passed, engine::Vec4(1.f));
    EXPECT_EQ(current->text, c.shown);
    EXPECT_EQ(next->text, c.nextShown);
    EXPECT_EQ(fill->fillAmount, 0.f);
    EXPECT_EQ(circle->targetFill, 0.f);
  }
}

TEST_F(LevelProgressCircleTest, TheRingEasesATenthOfTheWayToItsTargetEachFrame) {
  Frame();
  circle->RefreshAll(1);
  circle->Fill_Change(1.f);
  // Each frame adds a tenth of what is left to the target of 1: 0 + 0.1 * 1 = 0.1, then 0.1 + 0.1
  // * 0.9 = 0.19, then 0.19 + 0.1 * 0.81 = 0.271.
  for (const float expected : {0.1f, 0.19f, 0.271f}) {
    Frame();
    EXPECT_NEAR(fill->fillAmount, expected, 1e-6f);
  }
}

TEST_F(LevelProgressCircleTest, ASecondDisplayRemovesItselfAndTheFirstStaysTheInstance) {
  Frame();
  ASSERT_EQ(game::LevelProgress_Circle::instance.get(), circle);
  engine::Object& other = CreateObject("OtherLevel");
  // A Ref reads as false once its object is destroyed, whereas the plain reference would dangle
  // after the frame below.
  const engine::Ref<engine::Object> second = &other;
  AddComponent<game::LevelProgress_Circle>(other);
  Frame();
  EXPECT_EQ(game::LevelProgress_Circle::instance.get(), circle);
  EXPECT_FALSE(second) << "gone with its object";
}

}  // namespace
