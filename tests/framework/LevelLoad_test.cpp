// The loader: which world opens, the world key, launch counting and the save broadcast.

#include "game/framework/LevelLoad.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/LocalTime.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SceneManager.h"
#include "engine/platform/StoreFrameCommit.h"
#include "game/framework/LoadManager.h"

namespace {

using game::LevelLoad;

// A component that counts the save broadcasts it hears, from the world it was created in.
class SaveCounter : public engine::Component {
 public:
  // Read when a broadcast arrives and not in Awake, so the scene builder can set it after
  // AddComponent has returned. It has to be set before the first broadcast.
  int* count = nullptr;
  void Awake() override {
    // The handler is registered with its component as owner, which is what lets a broadcast pass
    // over a saver that has been destroyed.
    LevelLoad::AddSaveHandler(*this, [this] { ++*count; });
  }
};

class LevelLoadTest : public ::testing::Test {
 protected:
  // The loader keeps its state class-wide, so it is reset before each test. The store and the
  // clock are installed before any launch because the loader reads both as it starts.
  void SetUp() override {
    LevelLoad::ResetClassState();
    engine::PreferenceStore::SetCurrent(store.get());
    engine::SetLocalDateTimeSource([this] { return clock; });
  }
  // The scene manager was built on the runtime, so it goes first. Both go while the store and the
  // clock are still installed, and the class-wide state is cleared last.
  void TearDown() override {
    scenes.reset();
    runtime.reset();
    engine::PreferenceStore::SetCurrent(nullptr);
    engine::SetLocalDateTimeSource({});
    LevelLoad::ResetClassState();
  }

  // A build of `count` scenes: 0 boots nothing, 1 holds the loader, the rest are worlds that
  // count the save broadcasts into worldSaves[index].
  void MakeBuild(int count) {
    // A test that launches twice resets scenes and runtime beforehand, because this assignment
    // would otherwise replace the runtime under a scene manager still built on it.
    runtime = std::make_unique<engine::Runtime>();
    scenes = std::make_unique<engine::SceneManager>(*runtime);
    std::vector<engine::SceneEntry> list;
    list.push_back({"Boot", {}});
    list.push_back({"Loader", [](engine::Scene& s) { s.CreateObject("LevelLoad").AddComponent<LevelLoad>(); }});
    // World names run one behind the build index: scene 2 is World_1 and scene 4 is World_3. The
    // world key follows the same rule.
    for (int i = 2; i < count; ++i)
      list.push_back({"World_" + std::to_string(i - 1), [this, i](engine::Scene& s) {
                        s.CreateObject("Saver").AddComponent<SaveCounter>().count = &worldSaves[i];
                      }});
    scenes->SetBuildList(std::move(list));
  }

  // The default build has Boot at 0, the loader at 1 and three worlds at 2 to 4, and it starts in
  // the loader's scene.
  void Launch(int buildCount = 5, int startScene = 1) {
    MakeBuild(buildCount);
    scenes->LoadSceneNow(startScene);
  }
  // A frame is 1/60 s, so 30 frames make half a second of play.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime->Tick(1.f / 60.f);
  }
  // Enough frames for the 0.35 s wait and the load.
  void UntilWorld() { Frames(30); }

  std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::SceneManager> scenes;
  // The time source reads this member at each call, so assigning it moves the clock for whatever
  // is stamped afterwards.
  std::string clock = "12/22/2026 10:00:00";
  // Indexed by build index, so a build may hold at most 8 scenes.
  int worldSaves[8] = {};
};

TEST_F(LevelLoadTest, FirstLaunchOpensTheFirstWorldAndSecondLaunchCountsAgain) {
  Launch();
  EXPECT_EQ(LevelLoad::WorldKey, "World_1");
  EXPECT_EQ(runtime->targetFrameRate(), 60);
  UntilWorld();
  EXPECT_EQ(runtime->activeScene().buildIndex(), 2);
  EXPECT_EQ(store->GetInt("Level_"), 2);
  EXPECT_EQ(store->GetInt("AppOpensCount"), 1);
  EXPECT_EQ(store->GetString("firstOpen_date"), "12/22/2026 10:00:00");

  clock = "12/23/2026 08:00:00";
  runtime->SendQuit();
  EXPECT_EQ(store->GetString("QuitTime_"), "12/23/2026 08:00:00");
  // Dropping the runtime and the class-wide state while keeping the store acts as a restart of the
  // application. Only what was saved reaches the second launch.
  scenes.reset();
  runtime.reset();
  LevelLoad::ResetClassState();
  Launch();
  UntilWorld();
  EXPECT_EQ(store->GetInt("AppOpensCount"), 2);
  // The clock has moved on a day, so the old date shows that the first-open stamp is written once
  // and then kept.
  EXPECT_EQ(store->GetString("firstOpen_date"), "12/22/2026 10:00:00");
}

TEST_F(LevelLoadTest, ALaunchCountAtTheTopStaysThere) {
  // Adding one to this value would overflow a signed int, so the count has to stop here.
  store->SetInt("AppOpensCount", INT_MAX);
  Launch();
  EXPECT_EQ(store->GetInt("AppOpensCount"), INT_MAX);
}

TEST_F(LevelLoadTest, SavedSceneIsLimitedToTheBuild) {
  struct Case {
    int stored;
    int opens;
    const char* worldKeyAfter;
  };
  // With five scenes the worlds are 2 to 4. A stored 9 comes down to 4, 0 and 1 come up to 2, and
  // 3 is kept. The corrected index is also written back, and the key number is that index minus
  // one.
  for (const Case c : {Case{9, 4, "World_3"}, Case{0, 2, "World_1"}, Case{1, 2, "World_1"}, Case{3, 3, "World_2"}}) {
    SCOPED_TRACE(c.stored);
    store->DeleteAll();
    store->SetInt("Level_", c.stored);
    // SetUp resets the class state once per test, but this loop launches several times, so each
    // pass has to do it again.
    LevelLoad::ResetClassState();
    Launch();
    UntilWorld();
    EXPECT_EQ(runtime->activeScene().buildIndex(), c.opens);
    EXPECT_EQ(store->GetInt("Level_"), c.opens);
    EXPECT_EQ(LevelLoad::WorldKey, c.worldKeyAfter);
    scenes.reset();
    runtime.reset();
  }
}

// At launch nothing is on the screen to wait for, so the saved world (and its start screen) opens at
// once; a change asked for later waits a fraction of a second first.
TEST_F(LevelLoadTest, TheSavedWorldOpensAtOnceAtLaunchWhileARequestedChangeWaitsAFractionOfASecond) {
  Launch();
  Frames(1);  // first frame: the request, and the load in the background
  Frames(1);
  EXPECT_EQ(runtime->activeScene().buildIndex(), 2) << "open on the second frame";

  LevelLoad::LoadLevel(3);
  // 20 frames are 0.33 s, just under the 0.35 s wait. The 5 frames after them bring it to 0.42 s,
  // enough for the wait and the load.
  Frames(20);
  EXPECT_EQ(runtime->activeScene().buildIndex(), 2) << "0.33 s after the request, still the old world";
  Frames(5);
  EXPECT_EQ(runtime->activeScene().buildIndex(), 3);
}

TEST_F(LevelLoadTest, LoaderStartedOutsideItsSceneOpensNothingButKeepsTheSavedWorldKey) {
  store->SetInt("Level_", 3);
  MakeBuild(5);
  // Replaces the usual list with five scenes that are empty except for the last, which holds the
  // loader at index 4 instead of 1.
  scenes->SetBuildList([&] {
    std::vector<engine::SceneEntry> list;
    for (int i = 0; i < 5; ++i) list.push_back({"S" + std::to_string(i), {}});
    list[4].build = [](engine::Scene& s) { s.CreateObject("LevelLoad").AddComponent<LevelLoad>(); };
    return list;
  }());
  scenes->LoadSceneNow(4);
  UntilWorld();
  EXPECT_EQ(runtime->activeScene().buildIndex(), 4);
  // The key comes from the saved 3, although no world was opened and the active scene is 4.
  EXPECT_EQ(LevelLoad::WorldKey, "World_2");
}

TEST_F(LevelLoadTest, FocusLossAndPauseEachRunTheBroadcastAndCommit) {
  Launch();
  UntilWorld();
  // Leaves an uncommitted write in the store, so the check for pending changes has something to
  // detect.
  store->SetInt("written-before", 7);
  runtime->SendFocus(false);
  EXPECT_FALSE(store->HasPendingChanges()) << "the broadcast commits at once";
  runtime->SendFocus(true);
  runtime->SendPause(true);
  runtime->SendPause(false);
  // One broadcast for the loss of focus and one for the pause. Regaining focus and resuming add
  // none.
  EXPECT_EQ(worldSaves[2], 2);
}

TEST_F(LevelLoadTest, TheBroadcastAlsoRunsEveryAutosaveIntervalOfPlay) {
  Launch();
  UntilWorld();  // half a second of the first interval
  // The 30 frames already played are taken off the interval, and 2 spare frames carry it past the
  // end despite rounding in the summed frame times.
  Frames(static_cast<int>(LevelLoad::AutosaveInterval * 60.f) - 30 + 2);
  EXPECT_EQ(worldSaves[2], 1);
  EXPECT_FALSE(store->HasPendingChanges()) << "an autosave commits like any broadcast";
  Frames(static_cast<int>(LevelLoad::AutosaveInterval * 60.f));
  EXPECT_EQ(worldSaves[2], 2);
}

TEST_F(LevelLoadTest, OnlyTheCurrentWorldsSaversHearTheBroadcast) {
  Launch();
  UntilWorld();
  LevelLoad::LoadLevel(3);
  Frames(30);
  ASSERT_EQ(runtime->activeScene().buildIndex(), 3);
  EXPECT_EQ(worldSaves[2], 1) << "the old world saved once, before the change";
  LevelLoad::CallSave();
  // The old world's count stays at 1 because its saver went with its scene, so the direct call
  // reaches just the saver of scene 3.
  EXPECT_EQ(worldSaves[2], 1);
  EXPECT_EQ(worldSaves[3], 1);
}

TEST_F(LevelLoadTest, SceneChangeRunsBeforeHandlersOnceAndAfterHandlersAfterTheLoad) {
  Launch();
  // The scene index starts at -1, which no built scene has, so a handler that did not run cannot
  // pass for one that saw the right scene.
  int before = 0, after = 0, sceneSeenAfter = -1;
  (void)LevelLoad::OnSceneChange_Before.Add([&] { ++before; });
  (void)LevelLoad::OnSceneChange_After.Add([&] {
    ++after;
    sceneSeenAfter = runtime->activeScene().buildIndex();
  });
  UntilWorld();
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(sceneSeenAfter, 2);
  // The handlers for before the change are dropped once they have run, while those for after it
  // stay registered for later changes.
  EXPECT_TRUE(LevelLoad::OnSceneChange_Before.Empty());
  EXPECT_FALSE(LevelLoad::OnSceneChange_After.Empty());
}

TEST_F(LevelLoadTest, LoadLevelWithoutALoaderDoesNothing) {
  MakeBuild(4);
  // Opens a world directly, so no loader has run. Scene 3 exists in this build of four, so the
  // missing loader is what makes the request do nothing.
  scenes->LoadSceneNow(2);
  LevelLoad::LoadLevel(3);
  Frames(30);
  EXPECT_EQ(runtime->activeScene().buildIndex(), 2);
}

TEST_F(LevelLoadTest, SaverDestroyedBeforeTheBroadcastIsSkipped) {
  Launch();
  UntilWorld();
  engine::Object* saver = runtime->FindObject("Saver");
  ASSERT_NE(saver, nullptr);
  runtime->Destroy(*saver);
  Frames(1);
  LevelLoad::CallSave();
  // The count was 0 after launch as well, since opening the first world from the loader has no
  // world saver to call.
  EXPECT_EQ(worldSaves[2], 0);
}

}  // namespace
