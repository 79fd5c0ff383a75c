#pragma once
// The loader: lives for the whole run, opens the saved world, keeps the world key, counts launches
// and owns the save broadcast.

#include <functional>
#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"

namespace game {

class LevelLoad : public engine::Component {
 public:
  static constexpr const char* LevelKey = "Level_";
  static constexpr const char* QuitTimeKey = "QuitTime_";
  static constexpr const char* AppOpensKey = "AppOpensCount";
  static constexpr const char* FirstOpenKey = "firstOpen_date";
  static constexpr int LoaderScene = 1;  // build index of the scene that holds the loader
  static constexpr int StartScene = 2;   // build index of the first world
  static constexpr float SceneChangeDelay = 0.35f;  // seconds before a requested scene loads
  // Seconds before the saved world opens at launch: none, so that its start screen is there (and
  // takes taps) from the first frames instead of after a blank wait.
  static constexpr float LaunchDelay = 0.f;
  // Seconds of play between two save broadcasts: a kill loses at most this and a frame.
  static constexpr float AutosaveInterval = 1.5f;

  static LevelLoad* instance;
  static int CurrentSceneIndex;
  static std::string WorldKey;
  static engine::OwnedEvent<LevelLoad> OnSaveData;
  static engine::OwnedEvent<LevelLoad> OnSceneChange_Before;
  static engine::OwnedEvent<LevelLoad> OnSceneChange_After;

  // The world number of the current scene (build index − 1).
  static int CurrentLevel() { return CurrentSceneIndex - 1; }
  // The saved world scene, never below StartScene.
  static int SavedScene();
  static int AppOpensCount();
  static void SetAppOpensCount(int count);
  static std::string WorldName(int levelNum) { return "World_" + std::to_string(levelNum); }

  // Requests a change to the scene of that build index (limited to the build); no loader: nothing.
  static void LoadLevel(int index);
  // Runs the save broadcast (and commits the store); with clear, empties its handler list after.
  static void CallSave(bool clear = false);
  // Adds a save handler owned by a component: it is skipped once the component is gone.
  static void AddSaveHandler(engine::Component& owner, std::function<void()> save);

  // Puts the class-wide state back as before any loader existed (tests, a new run).
  static void ResetClassState();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::Sequence ChangeScene(int index, float delay);
  engine::Sequence Autosave();

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
