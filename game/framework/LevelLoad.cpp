#include "game/framework/LevelLoad.h"

#include <algorithm>
#include <climits>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/LocalTime.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SceneManager.h"

namespace game {

LevelLoad* LevelLoad::instance = nullptr;
int LevelLoad::CurrentSceneIndex = LevelLoad::StartScene;
std::string LevelLoad::WorldKey = "World_1";
engine::OwnedEvent<LevelLoad> LevelLoad::OnSaveData;
engine::OwnedEvent<LevelLoad> LevelLoad::OnSceneChange_Before;
engine::OwnedEvent<LevelLoad> LevelLoad::OnSceneChange_After;

namespace {
engine::PreferenceStore* Store() { return engine::PreferenceStore::Current(); }

// A requested index limited to the build.
int BuildIndexOf(int index) {
  if (auto* scenes = engine::SceneManager::Current()) index = std::min(index, scenes->sceneCountInBuildSettings() - 1);
  return index;
}
}  // namespace

int LevelLoad::SavedScene() {
  const int saved = Store() ? Store()->GetInt(LevelKey, StartScene) : StartScene;
  return std::max(saved, StartScene);
}

int LevelLoad::AppOpensCount() { return Store() ? Store()->GetInt(AppOpensKey, 0) : 0; }

void LevelLoad::SetAppOpensCount(int count) {
  if (Store()) Store()->SetInt(AppOpensKey, count);
}

void LevelLoad::ResetClassState() {
  instance = nullptr;
  CurrentSceneIndex = StartScene;
  WorldKey = "World_1";
  OnSaveData.Clear();
  OnSceneChange_Before.Clear();
  OnSceneChange_After.Clear();
}

void LevelLoad::Awake() {
  runtime().SetTargetFrameRate(60);
  instance = this;
  CurrentSceneIndex = SavedScene();
  WorldKey = WorldName(CurrentLevel());
  // A count that has reached the top stays there rather than wrapping round to negative.
  SetAppOpensCount(AppOpensCount() < INT_MAX ? AppOpensCount() + 1 : INT_MAX);
  if (Store() && !Store()->HasKey(FirstOpenKey)) Store()->SetString(FirstOpenKey, engine::LocalDateTimeText());
}

void LevelLoad::Start() {
  object().KeepAcrossLoads();
  if (runtime().activeScene().buildIndex() == LoaderScene)
    StartSequence(ChangeScene(BuildIndexOf(CurrentSceneIndex), LaunchDelay));
  StartSequence(Autosave());
}

// A crash, a kill or a flat battery gives the game no last frame to save in, so the broadcast also
// runs every AutosaveInterval seconds of play: at most that much progress can be lost.
engine::Sequence LevelLoad::Autosave() {
  for (;;) {
    co_await engine::WaitSeconds{AutosaveInterval};
    CallSave(false);
  }
}

void LevelLoad::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void LevelLoad::LoadLevel(int index) {
  if (instance) instance->StartSequence(instance->ChangeScene(BuildIndexOf(index), SceneChangeDelay));
}

// The store is committed right after the broadcast, so that what the savers wrote survives even if
// the process dies before the frame ends (the platform may not give the game another frame).
void LevelLoad::CallSave(bool clear) {
  if (OnSaveData) OnSaveData.Invoke();
  if (clear) OnSaveData.Clear();
  if (Store()) Store()->Commit();
}

// A saver that goes away before the next scene change must not be called: its handler holds a
// reference that reads empty once the component is destroyed.
void LevelLoad::AddSaveHandler(engine::Component& owner, std::function<void()> save) {
  (void)OnSaveData.Add([ref = engine::Ref<engine::Component>(owner), save = std::move(save)] {
    if (ref) save();
  });
}

engine::Sequence LevelLoad::ChangeScene(int index, float delay) {
  if (delay > 0.f) co_await engine::WaitSeconds{delay};
  CallSave(true);
  if (OnSceneChange_Before) {
    OnSceneChange_Before.Invoke();
    OnSceneChange_Before.Clear();
  }
  CurrentSceneIndex = index;
  WorldKey = WorldName(index - 1);
  if (Store()) Store()->SetInt(LevelKey, CurrentSceneIndex);
  auto* scenes = engine::SceneManager::Current();
  std::shared_ptr<const engine::SceneLoad> load = scenes ? scenes->LoadSceneAsync(index) : nullptr;
  while (load && !load->isDone) co_await engine::NextFrame{};
  co_await engine::EndOfFrame{};
  if (OnSceneChange_After) OnSceneChange_After.Invoke();
}

void LevelLoad::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) CallSave(false);
}

void LevelLoad::OnApplicationPause(bool paused) {
  if (paused) CallSave(false);
}

void LevelLoad::OnApplicationQuit() {
  CallSave(false);
  if (Store()) Store()->SetString(QuitTimeKey, engine::LocalDateTimeText());
}

void LevelLoad::RegisterClass(engine::ClassRegistry& registry) { registry.Register<LevelLoad>("LevelLoad"); }

}  // namespace game
