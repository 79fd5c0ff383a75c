#pragma once
// A camera rig built in code (root at the origin, rig 10 up and 10 back, a camera under it, a focus
// manager beside the rig), and a player stand-in that the camera follows and that records Plug calls.

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraFocusManager.h"
#include "game/camera/ICameraTarget.h"
#include "support/PanelFixture.h"

namespace cameratest {

// Follows its own object's position and writes every Plug call to `plugs`; a look point asked of it
// once it is destroyed fails the test.
class FakeCameraTarget : public engine::Component, public game::ICameraTarget {
 public:
  std::vector<bool> plugs;

  std::function<engine::Vec3()> CamlookPos() override {
    return [this, gone = gone_] {
      if (*gone) {
        ADD_FAILURE() << "the camera asked a destroyed target for its look point";
        return engine::Vec3(0.f);
      }
      return transform().position();
    };
  }
  void Plug(bool plug) override { plugs.push_back(plug); }
  void SetSpeedBoostMode(engine::Vec3) override {}
  void OnDestroy() override { *gone_ = true; }

 private:
  std::shared_ptr<bool> gone_ = std::make_shared<bool>(false);
};

class CameraRigFixture : public testsupport::PanelFixture {
 protected:
  static constexpr float kFollowSpeed = 0.15f;  // seconds
  static inline const engine::Vec3 kRigArm{0.f, 10.f, -10.f};

  CameraRigFixture() {
    root.transform().SetPosition(engine::Vec3(0.f));
    rigObject.SetParent(&root, false);
    rigObject.transform().SetLocalPosition(kRigArm);
    cameraObject.SetParent(&rigObject, false);
    cameraObject.SetTag("MainCamera");
    AddComponent<engine::Camera>(cameraObject);
  }

  // Adds the rig, with a focus manager when asked.
  game::CameraController& BuildRig(bool withFocusManager = true) {
    engine::Runtime::Batch batch(runtime);
    game::CameraController& controller =
        rigObject.AddComponent<game::CameraController>();
    controller.FollowSpeed = kFollowSpeed;
    if (withFocusManager) rigObject.AddComponent<game::CameraFocusManager>();
    return controller;
  }

  // A player at `position` that has made itself the camera's main target, as on its first frame.
  FakeCameraTarget& AddPlayer(engine::Vec3 position) {
    engine::Object& object = CreateObject("Player");
    object.transform().SetPosition(position);
    FakeCameraTarget& player = AddComponent<FakeCameraTarget>(object);
    game::CameraFocusManager::SetMainFocus(player);
    return player;
  }

  engine::Object& root = CreateObject("CameraRoot");
  engine::Object& rigObject = CreateObject("CameraRig");
  engine::Object& cameraObject = CreateObject("Main Camera");
};

}  // namespace cameratest
