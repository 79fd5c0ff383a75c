// The controller between joystick and motor: plugging, panels cutting the joystick off, the
// published transform and the camera's look point.

#include "game/player/PlayerController.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/framework/ScriptableTransform.h"
#include "game/player/CharacterMotor.h"
#include "game/player/InputManager.h"
#include "game/player/InputProvider.h"
#include "game/ui/GameUIPanelsManager.h"
#include "game/ui/UpgradePanel.h"
#include "support/FrameworkFixture.h"

namespace {

using engine::Vec3;

// Joins a real manager, provider, motor and controller, with drags reported straight to the
// manager instead of through presses. There is no ground: the motor's speed field is what shows
// whether a drag arrived.
class PlayerControllerTest : public testsupport::FrameworkFixture {
 protected:
  PlayerControllerTest() {
    // The panels' state belongs to the class and outlives a test, so it is reset here and again in
    // the destructor; a panel left open would otherwise cut off the joystick in the next test.
    game::GameUIPanelsManager::ResetClassState();
    // Placed before the controller exists, so the provider finds this manager and the drags
    // reported to it reach the controller.
    joystick = &CreateObject("Joystick").AddComponent<game::InputManager>();
    // Holds creation until the end of the constructor, so the controller already has its provider
    // and its transform asset when it starts.
    engine::Runtime::Batch batch(runtime);
    engine::Object& root = CreateObject("Character");
    motor = &root.AddComponent<game::CharacterMotor>();
    motor->_moveSpeed.value = 4.f;
    // Air is the only footing, with a factor of 1, so a full drag gives exactly the move speed of
    // 4.
    motor->footdatas = {{game::FootingState::Air, 1.f, "", 2, false, 0.f, {}, {}, {}}};
    controller = &root.AddComponent<game::PlayerController>();
    controller->inputProvider = &provider;
    controller->playerTransform = &published;
  }
  ~PlayerControllerTest() override { game::GameUIPanelsManager::ResetClassState(); }

  void Drag() { joystick->ReportDrag(Vec3{0.f, 0.f, 1.f}, 1.f); }

  game::InputProvider& provider = CreateAsset<game::InputProvider>("player/InputProvider");
  game::ScriptableTransform& published = CreateAsset<game::ScriptableTransform>("player/PlayerTransform");
  game::InputManager* joystick = nullptr;
  game::CharacterMotor* motor = nullptr;
  game::PlayerController* controller = nullptr;
};

TEST_F(PlayerControllerTest, PublishesItsTransformAndPlugsInOnItsFirstFrame) {
  // The transform is published on creation, before a frame has run; plugging in waits for the
  // first frame.
  EXPECT_EQ(published.transform.get(), &controller->object());
  Drag();
  EXPECT_EQ(motor->speed, 0.f) << "not before the first frame";
  Frame();
  Drag();
  EXPECT_FLOAT_EQ(motor->speed, 4.f);
  EXPECT_TRUE(motor->canMove);
}

TEST_F(PlayerControllerTest, APanelStopsTheCharacterAndTheJoystickUntilAllPanelsHide) {
  Frame();
  Drag();
  engine::Object& shop = CreateObject("Shop");
  auto& panel = AddComponent<game::UpgradePanel>(shop);
  panel.Show();
  // Checked without a frame in between, so showing the panel has to stop the motor directly; the
  // drag after it shows that the joystick is cut off too.
  EXPECT_EQ(motor->speed, 0.f) << "stops at once";
  Drag();
  EXPECT_EQ(motor->speed, 0.f);
  panel.Hide();
  Drag();
  EXPECT_FLOAT_EQ(motor->speed, 4.f);
}

TEST_F(PlayerControllerTest, PluggingTwiceStillUnplugsWithOneCall) {
  Frame();
  // The first frame has already plugged the controller in, so these are the second and third time.
  // If each call added a subscription, the single unplug would leave two behind and the drag would
  // still move the motor.
  controller->Plug(true);
  controller->Plug(true);
  controller->Plug(false);
  EXPECT_FALSE(controller->plugged());
  Drag();
  EXPECT_EQ(motor->speed, 0.f);
}

TEST_F(PlayerControllerTest, TheLookPointFollowsTheCharacterAndEndsWithIt) {
  Frame();
  auto look = controller->CamlookPos();
  controller->transform().SetPosition(Vec3{3.f, 0.f, 4.f});
  // Position and offset are both set after the look point was handed out, so it has to read them
  // when called: (3, 0, 4) plus (0, 1, 0) gives (3, 1, 4).
  controller->SetSpeedBoostMode(Vec3{0.f, 1.f, 0.f});
  EXPECT_EQ(look(), Vec3(3.f, 1.f, 4.f));
  DestroyNow(controller->object());
  EXPECT_EQ(look(), Vec3(0.f)) << "a look point outliving its character reads the origin";
  joystick->ReportDrag(Vec3{0.f, 0.f, 1.f}, 1.f);  // nothing is left listening
}

}  // namespace
