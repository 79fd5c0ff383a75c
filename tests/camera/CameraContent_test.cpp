// The camera rig template: a copy is a working rig that frames the player from its placement.

#include <gtest/gtest.h>

#include <filesystem>

#include "camera/CameraRigFixture.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Content.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "game/GameClassList.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraFocusManager.h"
#include "support/ContentParts.h"
#include "support/TempDir.h"

namespace {

using engine::Vec3;

// Loads the camera template from a temporary copy of the content and checks that an instance of it
// works as a rig. The fixture registers the game classes, copies the template files and then loads
// them, in that order, so both the classes and the files are there when loading starts. The test
// looks at the wiring of the copy first and then lets it follow a moving player.
class CameraContentTest : public testsupport::PanelFixture {
 protected:
  CameraContentTest() {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    testsupport::CopyContentParts(dir.path(), {"templates/camera"});
    content = engine::Content::Load(dir.path(), runtime, assets);
  }

  testsupport::TempDir dir;
  // Declared after dir and therefore destroyed before it, while the directory it was loaded from
  // still exists.
  std::unique_ptr<engine::Content> content;
};

TEST_F(CameraContentTest, ACopyOfTheRigFramesThePlayerFromItsPlacementAndShowsThroughItsCamera) {
  engine::Object* rigTemplate = content->FindTemplate("CameraRig");
  ASSERT_NE(rigTemplate, nullptr);
  engine::Object& root = engine::Instantiate(*rigTemplate);
  // The instance's root is not the rig itself; the components sit on its child of this name.
  engine::Object* rigObject = root.FindChild("CameraRig");
  ASSERT_NE(rigObject, nullptr);
  auto* rig = rigObject->GetComponent<game::CameraController>();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(game::CameraController::Instance.get(), rig);
  EXPECT_EQ(game::CameraFocusManager::Instance.get(), rigObject->GetComponent<game::CameraFocusManager>());
  EXPECT_EQ(rig->CamFaceDirection, Vec3(0.f, -21.f, 19.f));
  ASSERT_NE(rig->MainCam.get(), nullptr);
  EXPECT_EQ(rig->MainCam->object().tag(), "MainCamera");
  EXPECT_NE(rig->MainCam->object().GetComponent<engine::AudioListener>(), nullptr);
  Frame();
  EXPECT_EQ(engine::Camera::main(), rig->MainCam.get());

  engine::Object& playerObject = CreateObject("Player");
  auto& player = AddComponent<cameratest::FakeCameraTarget>(playerObject);
  // The focus is set while the player is still at the origin, and the player moves only
  // afterwards, so the rig has to travel.
  game::CameraFocusManager::SetMainFocus(player);
  playerObject.transform().SetPosition({3.f, 0.f, 4.f});
  Seconds(3.f);

  // The rig stands opposite to its viewing axis (0, -21, 19): the player's (3, 0, 4) plus (0, 21,
  // -19) gives (3, 21, -15).
  EXPECT_NEAR(glm::distance(rigObject->transform().position(), Vec3(3.f, 21.f, -15.f)), 0.f, 1e-3f);
}

}  // namespace
