#include "game/camera/CameraFocusManager.h"

#include <utility>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/ui/GameUIPanelsManager.h"

namespace game {

namespace {
constexpr const char* kFinishFocus = "FinishFocus";
constexpr const char* kRunSavedFocus = "RunSavedFocus";
}  // namespace

void CameraFocusManager::SetTemporaryFocus(engine::Transform& Target, std::function<void()> OnFocus,
                                           float FocusDuration, float AfterPanelDelay, engine::Vec3 tempOffset,
                                           float Customspeed) {
  CameraFocusManager* manager = Instance.get();
  if (!manager) {
    if (OnFocus) OnFocus();
    return;
  }
  manager->Focus(FocusPoint{&Target.object(), Target.position()}, std::move(OnFocus), FocusDuration, AfterPanelDelay,
                 tempOffset, Customspeed);
}

void CameraFocusManager::SetTemporaryFocus(engine::Vec3 Target, std::function<void()> OnFocus, float FocusDuration,
                                           float AfterPanelDelay, engine::Vec3 tempOffset, float Customspeed) {
  CameraFocusManager* manager = Instance.get();
  if (!manager) {
    if (OnFocus) OnFocus();
    return;
  }
  manager->Focus(FocusPoint{nullptr, Target}, std::move(OnFocus), FocusDuration, AfterPanelDelay, tempOffset,
                 Customspeed);
}

void CameraFocusManager::DisableTempFocus() {
  CameraFocusManager* manager = Instance.get();
  if (!manager) return;
  manager->CancelInvoke(kFinishFocus);
  manager->FinishFocus();
}

// The player may be a component that goes away before the rig; its life token lets the rig stop at
// the last point it showed instead of calling into a destroyed object.
void CameraFocusManager::SetMainFocus(ICameraTarget& target) {
  CameraFocusManager* manager = Instance.get();
  if (!manager) return;
  manager->mainTarget_ = &target;
  if (auto* trackable = dynamic_cast<engine::Trackable*>(&target))
    manager->mainTargetLife_ = trackable->lifeToken();
  else
    manager->mainTargetLife_.reset();
  if (CameraController* rig = manager->Controller.get()) rig->SetPositionFunc(manager->MainLookPoint(), true);
}

ICameraTarget* CameraFocusManager::mainTarget() const {
  if (mainTargetLife_ && !mainTargetLife_->alive) return nullptr;
  return mainTarget_;
}

std::function<engine::Vec3()> CameraFocusManager::MainLookPoint() const {
  ICameraTarget* target = mainTarget();
  if (!target) return {};
  std::function<engine::Vec3()> look = target->CamlookPos();
  if (!look) return {};
  return [look = std::move(look), life = mainTargetLife_, last = engine::Vec3(0.f)]() mutable {
    if (!life || life->alive) last = look();
    return last;
  };
}

// A second manager removes itself and leaves the first in charge.
void CameraFocusManager::Awake() {
  if (Instance && Instance.get() != this) {
    duplicate_ = true;
    runtime().Destroy(*this);
    return;
  }
  Instance = this;
  Controller = object().GetComponent<CameraController>();
  if (Controller) StartfollowSpeed = Controller->FollowSpeed;
}

// The panel broadcasts only report changes, so a panel that is already open when the manager
// starts is read from the count.
void CameraFocusManager::Start() {
  if (duplicate_) return;
  CanFocus = !GameUIPanelsManager::IsAnyPanelActive();
  panelShown_ = GameUIPanelsManager::OnAnyPanelShow.Add([this] { SetIsInPanel(); });
  panelsHidden_ = GameUIPanelsManager::OnAllPanelsHide.Add([this] { SetNotInPanel(); });
}

void CameraFocusManager::OnDestroy() {
  panelShown_.Disconnect();
  panelsHidden_.Disconnect();
  if (Instance.get() == this) Instance.Reset();
}

// The callback is taken out before it runs, so that a focus it requests keeps its own callback.
void CameraFocusManager::Update() {
  if (duplicate_ || !OnFocus) return;
  CameraController* rig = Controller.get();
  if (!rig || rig->distanceFromTarget() >= kArrivedDistanceSqr) return;
  std::function<void()> callback = std::exchange(OnFocus, nullptr);
  callback();
}

// A postponed request keeps its target, callback and duration but takes the default delay, offset
// and speed when it runs. A moving target that is gone by then is shown where it was last seen.
void CameraFocusManager::Focus(FocusPoint target, std::function<void()> onFocus, float focusDuration,
                               float afterPanelDelay, engine::Vec3 tempOffset, float customspeed) {
  if (!CanFocus) {
    AfterPanelDelay = afterPanelDelay;
    SavedTempFocus = [this, target, onFocus = std::move(onFocus), focusDuration] {
      Focus(target, onFocus, focusDuration, kDefaultAfterPanelDelay, engine::Vec3(0.f), kDefaultCustomspeed);
    };
    return;
  }
  SavedTempFocus = nullptr;
  CameraController* rig = Controller.get();
  if (rig) rig->FollowSpeed = StartfollowSpeed * customspeed;
  if (ICameraTarget* player = mainTarget()) player->Plug(false);
  // The rig keeps the offset it has from the player, so it frames the point as it frames the player.
  if (rig)
    rig->PosFunc = [target, tempOffset]() mutable {
      if (const engine::Object* moving = target.moving.get()) target.point = moving->transform().position();
      return target.point + tempOffset;
    };
  OnFocus = std::move(onFocus);
  CancelInvoke(kFinishFocus);
  Invoke(kFinishFocus, focusDuration, [this] { FinishFocus(); });
}

void CameraFocusManager::FinishFocus() {
  if (CameraController* rig = Controller.get()) {
    rig->FollowSpeed = StartfollowSpeed;
    rig->PosFunc = MainLookPoint();
  }
  if (ICameraTarget* player = mainTarget()) player->Plug(true);
}

void CameraFocusManager::SetIsInPanel() { CanFocus = false; }

void CameraFocusManager::SetNotInPanel() {
  CanFocus = true;
  if (SavedTempFocus) Invoke(kRunSavedFocus, AfterPanelDelay, [this] { RunSavedFocus(); });
}

// Taken out before it runs: the request clears or replaces the saved one itself.
void CameraFocusManager::RunSavedFocus() {
  if (!SavedTempFocus) return;
  std::function<void()> request = std::exchange(SavedTempFocus, nullptr);
  request();
}

void CameraFocusManager::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<CameraFocusManager>("CameraFocusManager")
      .Fields("StartfollowSpeed", &CameraFocusManager::StartfollowSpeed, "CanFocus", &CameraFocusManager::CanFocus,
              "AfterPanelDelay", &CameraFocusManager::AfterPanelDelay)
      .Operation("DisableTempFocus", [](CameraFocusManager&) { CameraFocusManager::DisableTempFocus(); });
}

}  // namespace game
