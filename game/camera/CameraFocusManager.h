#pragma once
// Temporary camera moves onto points of interest, with the player's input cut off meanwhile; requests
// made while an interface panel is shown wait until the panels close.

#include <functional>
#include <memory>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/camera/CameraController.h"
#include "game/camera/ICameraTarget.h"

namespace game {

class CameraFocusManager : public engine::Component {
 public:
  // Defaults of a focus request, and of a postponed one when it runs.
  static constexpr float kDefaultFocusDuration = 2.f;    // seconds
  static constexpr float kDefaultAfterPanelDelay = 0.2f;  // seconds
  static constexpr float kDefaultCustomspeed = 2.5f;     // factor on the rig's smoothing time
  // The callback runs once the rig's goal is closer than this (squared horizontal world units).
  static constexpr float kArrivedDistanceSqr = 20.f;

  // The live manager, or empty.
  static inline engine::Ref<CameraFocusManager> Instance;

  // The rig on the same object.
  engine::Ref<CameraController> Controller;
  // The rig's smoothing time when the manager was created, seconds.
  float StartfollowSpeed = 0.f;
  // No interface panel is shown.
  bool CanFocus = true;
  // A request postponed while a panel is shown (at most one), or empty.
  std::function<void()> SavedTempFocus;
  // Runs once when the camera reaches the current focus, or empty.
  std::function<void()> OnFocus;
  // Delay before a postponed request runs after the panels close, seconds.
  float AfterPanelDelay = kDefaultAfterPanelDelay;

  // Focus on a moving object for FocusDuration seconds; tempOffset (world units) shifts the look
  // point; Customspeed scales the rig's smoothing time (larger is slower). Without a live manager
  // only OnFocus runs, at once.
  static void SetTemporaryFocus(engine::Transform& Target, std::function<void()> OnFocus = {},
                                float FocusDuration = kDefaultFocusDuration,
                                float AfterPanelDelay = kDefaultAfterPanelDelay,
                                engine::Vec3 tempOffset = engine::Vec3(0.f), float Customspeed = kDefaultCustomspeed);
  // The same on a fixed point (world units).
  static void SetTemporaryFocus(engine::Vec3 Target, std::function<void()> OnFocus = {},
                                float FocusDuration = kDefaultFocusDuration,
                                float AfterPanelDelay = kDefaultAfterPanelDelay,
                                engine::Vec3 tempOffset = engine::Vec3(0.f), float Customspeed = kDefaultCustomspeed);
  // Ends the current focus now.
  static void DisableTempFocus();
  // Makes target the camera's normal target; the rig keeps the offset it has from it at this moment.
  static void SetMainFocus(ICameraTarget& target);

  // The camera's normal target, or nullptr (none yet, or it is gone).
  ICameraTarget* mainTarget() const;

  // Gives the camera and the input back to the main target.
  void FinishFocus();
  // Panel broadcasts: a panel opened; every panel closed.
  void SetIsInPanel();
  void SetNotInPanel();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // What a request focuses on: a moving object while it lives, else the point where it was last seen.
  struct FocusPoint {
    engine::Ref<engine::Object> moving;
    engine::Vec3 point{0.f};
  };
  void Focus(FocusPoint target, std::function<void()> onFocus, float focusDuration, float afterPanelDelay,
             engine::Vec3 tempOffset, float customspeed);
  void RunSavedFocus();
  std::function<engine::Vec3()> MainLookPoint() const;

  ICameraTarget* mainTarget_ = nullptr;
  // The life of the component behind the main target, when it is one.
  engine::LifeHandle mainTargetLife_;
  engine::ScopedConnection panelShown_, panelsHidden_;
  bool duplicate_ = false;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
