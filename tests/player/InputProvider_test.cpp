// The way to the joystick: the provider finds or makes the one manager and forwards subscriptions;
// the joystick content loads and shows itself while a finger is down.

#include "game/player/InputProvider.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Content.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/GameClassList.h"
#include "game/player/JoystickDisplay.h"
#include "game/player/TestRide.h"
#include "support/UiFixture.h"

namespace {

using engine::Vec3;

// Each test gets a fresh provider, so a manager remembered by one test cannot answer in the next.
class InputProviderTest : public testsupport::UiFixture {
 protected:
  game::InputProvider provider;
};

TEST_F(InputProviderTest, AManagerInTheSceneIsFoundRatherThanASecondOneMade) {
  // The manager has to exist before the provider is first asked, because a provider that finds
  // none makes its own. The second call checks that the answer stays the same.
  auto& placed = runtime.CreateObject("Joystick").AddComponent<game::InputManager>();
  EXPECT_EQ(provider.inputManager(), &placed);
  EXPECT_EQ(provider.inputManager(), &placed);
}

TEST_F(InputProviderTest, WithoutAManagerOneIsMadeOnceAndSurvivesASceneLoad) {
  game::InputManager* made = provider.inputManager();
  ASSERT_NE(made, nullptr);
  // The reference turns empty if its manager is destroyed, while the raw pointer would just
  // dangle. It is therefore checked first, and the comparison with made comes after.
  engine::Ref<game::InputManager> kept(made);
  runtime.ActivateScene(runtime.NewScene("Next", 1));
  Frame();
  EXPECT_TRUE(kept);
  EXPECT_EQ(provider.inputManager(), made);
}

TEST_F(InputProviderTest, SubscriptionsReachTheManagersEventsUntilDisconnected) {
  std::vector<bool> touches;
  int drags = 0;
  // A plain connection lasts until Disconnect() is called, so it is ended by hand below; the
  // scoped one ends with the test body. Both handlers capture locals by reference and must not
  // outlive them.
  engine::Connection touch = provider.OnTouch([&](bool down) { touches.push_back(down); });
  engine::ScopedConnection drag = provider.OnDrag([&](Vec3, float) { ++drags; });
  Press({500, 500});
  Drag({500, 900});
  EXPECT_EQ(touches, std::vector<bool>{true});
  EXPECT_EQ(drags, 1);
  touch.Disconnect();
  // The release would have added false to the list, so an unchanged list shows that the handler is
  // gone.
  Release({500, 900});
  EXPECT_EQ(touches, std::vector<bool>{true});
}

TEST_F(InputProviderTest, ATestRideDrivesAlongItsOwnAxesByTheDrag) {
  auto& ride = runtime.CreateObject("Ride").AddComponent<game::TestRide>();
  ride.Speed = 6.f;
  ride.inputProvider = &provider;
  // The quarter turn tells the ride's own axes from the world's: a drag straight up is (0, 0, 1),
  // and it has to show up as movement along world x.
  ride.transform().SetEulerAngles({0, 90, 0});  // its forward is world +x
  Frame();
  Press({500, 500});
  Drag({500, 1500});  // straight up, full strength
  EXPECT_NEAR(ride.MovementDirection.z, 1.f, 1e-4f);
  const Vec3 before = ride.transform().position();
  Frame();
  // One frame is 1/60 s, so speed 6 at full strength covers 0.1.
  EXPECT_NEAR(ride.transform().position().x - before.x, 6.f / 60.f, 1e-4f);
  Release({500, 1500});
  EXPECT_EQ(ride.MovementDirection, Vec3(0.f));
}

namespace fs = std::filesystem;

// Loads real content from a temporary folder that holds just two files, so the provider's
// reference to the joystick's template is resolved as in the game, without the rest.
class JoystickContentTest : public testsupport::UiFixture {
 protected:
  JoystickContentTest() {
    // The classes are registered before loading, since the content names them and the loader has
    // to know how to make them.
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    // A folder left by an earlier run under the same process number would mix its files into this
    // one.
    fs::remove_all(dir);
    // The provider and the joystick's template, without the rest of the player's content.
    fs::create_directories(dir / "player");
    // Both target folders must exist before the copies: copying a file to an existing folder puts
    // it inside under its own name, otherwise the path would become the file itself.
    fs::create_directories(dir / "templates/player");
    fs::copy(fs::path(HL_CONTENT_DIR) / "player/InputProvider.json", dir / "player");
    fs::copy(fs::path(HL_CONTENT_DIR) / "templates/player/Joystick.json", dir / "templates/player");
    content = engine::Content::Load(dir, runtime, assets);
  }
  ~JoystickContentTest() override { fs::remove_all(dir); }

  // The process number keeps test processes running side by side out of each other's folders.
  fs::path dir = fs::temp_directory_path() / ("hl_joystick_content_" + std::to_string(::getpid()));
  engine::AssetRegistry assets;
  // Declared after the registry it was loaded into, so it is destroyed first, while the registry
  // still exists.
  std::unique_ptr<engine::Content> content;
};

TEST_F(JoystickContentTest, TheProviderMakesTheJoystickFromItsTemplateAndItShowsWhileAFingerIsDown) {
  auto* provider = assets.Find<game::InputProvider>("player/InputProvider");
  ASSERT_NE(provider, nullptr);
  game::InputManager* manager = provider->inputManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_NE(&manager->object(), content->FindTemplate("Joystick")) << "a copy, not the template";
  // The template's maximum is a tenth of the shorter screen side: 108 px on a screen 1080 wide.
  EXPECT_FLOAT_EQ(manager->_maxDragRadius, 0.1f * 1080.f);

  engine::Object* area = manager->object().FindChild("Area");
  ASSERT_NE(area, nullptr);
  auto* display = area->GetComponent<game::JoystickDisplay>();
  ASSERT_NE(display, nullptr);
  ASSERT_TRUE(display->background && display->handle);
  // After a frame without a touch the joystick must be hidden, which gives the press below
  // something to change.
  Frame();
  EXPECT_FALSE(display->background->object().activeSelf());

  Press({540, 960});  // the screen's centre is the area's centre
  ASSERT_TRUE(display->background->object().activeSelf());
  EXPECT_NEAR(display->background->anchoredPosition.x, 0.f, 1e-3f);
  EXPECT_NEAR(display->background->anchoredPosition.y, 0.f, 1e-3f);
  Drag({540, 1500});  // far beyond the maximum radius: the knob stays on it
  // The finger is 540 px above the centre, five times the maximum, and the knob still sits exactly
  // 108 px from the background's centre.
  EXPECT_NEAR(display->handle->anchoredPosition.y - display->background->anchoredPosition.y, 0.1f * 1080.f, 1e-2f);
  EXPECT_NEAR(display->handle->anchoredPosition.x - display->background->anchoredPosition.x, 0.f, 1e-3f);
  Release({540, 1500});
  // No frame runs in between: the release itself hides both parts.
  EXPECT_FALSE(display->background->object().activeSelf());
  EXPECT_FALSE(display->handle->object().activeSelf());
}

}  // namespace
