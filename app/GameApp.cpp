#include "app/GameApp.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <spdlog/spdlog.h>

#include "app/StateDump.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SceneManager.h"
#include "engine/platform/StoreFrameCommit.h"
#include "game/GameClasses.h"
#include "game/framework/LevelLoad.h"

namespace app {

namespace {

volatile std::sig_atomic_t gStopRequested = 0;
void OnStopSignal(int) { gStopRequested = 1; }

bool WriteDump(const std::string& path, const nlohmann::json& dump) {
  std::ofstream out(path);
  if (!out) return false;
  out << dump.dump(2) << '\n';
  return static_cast<bool>(out);
}

// Everything one run of the game owns, in the order it must be built and torn down.
struct Session {
  std::unique_ptr<engine::PreferenceStore> store;
  std::unique_ptr<engine::AnalyticsSink> analytics;
  engine::AssetRegistry assets;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::Content> content;
  std::unique_ptr<engine::SceneManager> scenes;
  std::unique_ptr<engine::StoreFrameCommit> commit;

  ~Session() {
    scenes.reset();
    commit.reset();
    content.reset();
    runtime.reset();
    engine::AssetRegistry::SetCurrent(nullptr);
    engine::AnalyticsSink::SetCurrent(nullptr);
    engine::PreferenceStore::SetCurrent(nullptr);
  }
};

}  // namespace

int RunGame(const Options& options) {
  if (!options.headless) spdlog::info("this build has no window yet: running headless");

  Session s;
  const std::filesystem::path saveDir = options.saveDir;
  auto opened = engine::PreferenceStore::Open(saveDir / "progress.sqlite3");
  if (!opened.store) {
    spdlog::error("cannot open the saved progress: {}", opened.message);
    return 1;
  }
  s.store = std::move(opened.store);
  engine::PreferenceStore::SetCurrent(s.store.get());
  s.analytics = engine::AnalyticsSink::Open(saveDir / "analytics.ndjson");
  engine::AnalyticsSink::SetCurrent(s.analytics.get());
  engine::AssetRegistry::SetCurrent(&s.assets);

  s.runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.seed = options.seed});
  // All content loads and is checked before a world starts; a bad file stops the run here.
  game::RegisterGameClasses(engine::ClassRegistry::Global());
  const std::string contentDir = options.content.empty() ? std::string(HL_CONTENT_DIR) : options.content;
  try {
    s.content = engine::Content::Load(contentDir, *s.runtime, s.assets);
  } catch (const engine::ContentError& e) {
    spdlog::error("bad content: {}", e.what());
    return 1;
  }
  s.scenes = std::make_unique<engine::SceneManager>(*s.runtime);
  s.commit = std::make_unique<engine::StoreFrameCommit>(*s.runtime, *s.store);
  game::LevelLoad::ResetClassState();

  s.scenes->SetBuildList(s.content->SceneEntries());
  if (options.scene >= s.scenes->sceneCountInBuildSettings()) {
    spdlog::error("--scene {}: the build has scenes 0 to {}", options.scene, s.scenes->sceneCountInBuildSettings() - 1);
    return 2;
  }
  // A world opened straight from the command line still gets the loader, so that saving works.
  if (options.scene >= 2) {
    s.scenes->LoadSceneNow(1);
    for (engine::Object* root : std::vector<engine::Object*>(s.runtime->activeScene().rootObjects()))
      root->KeepAcrossLoads();
    game::LevelLoad::CurrentSceneIndex = options.scene;
    game::LevelLoad::WorldKey = game::LevelLoad::WorldName(options.scene - 1);
  }
  s.scenes->LoadSceneNow(options.scene);
  s.store->Commit();

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  const float dt = static_cast<float>(options.fixedDt.value_or(1.0 / 60.0));
  engine::Runtime& rt = *s.runtime;
  long frame = 0;
  while (!gStopRequested && !rt.quitRequested()) {
    if (options.frames && frame >= *options.frames) break;
    if (options.seconds && rt.time().time() + 1e-9 >= *options.seconds) break;
    rt.Tick(dt);
    ++frame;
    if (options.killAfterFrame && frame == *options.killAfterFrame) std::raise(SIGKILL);
  }

  // The quit path: every saver writes, the store commits, then the snapshot is taken.
  rt.SendQuit();
  s.store->Commit();
  if (!options.dumpState.empty() &&
      !WriteDump(options.dumpState, DumpState(rt, s.store.get(), s.analytics.get()))) {
    spdlog::error("cannot write the state dump to {}", options.dumpState);
    return 1;
  }
  return 0;
}

}  // namespace app
