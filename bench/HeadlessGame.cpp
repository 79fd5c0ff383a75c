#include "HeadlessGame.h"

#include <random>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SceneManager.h"
#include "engine/platform/StoreFrameCommit.h"
#include "engine/ui/CanvasSystem.h"
#include "game/GameClassList.h"
#include "game/framework/LevelLoad.h"

namespace benchsupport {

// In the order a headless run makes them; torn down in reverse.
struct HeadlessGame::Parts {
  std::unique_ptr<engine::PreferenceStore> store;
  std::unique_ptr<engine::AnalyticsSink> analytics;
  engine::AssetRegistry assets;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::Content> content;
  std::unique_ptr<app::Autoplay> autoplay;
  std::unique_ptr<engine::Input> input;
  std::unique_ptr<engine::SceneManager> scenes;
  std::unique_ptr<engine::CanvasSystem> canvases;
  std::unique_ptr<engine::NavigationService> navigation;
  std::unique_ptr<engine::PhysicsWorld> physics;
  std::unique_ptr<engine::AudioService> audio;
  std::unique_ptr<engine::StoreFrameCommit> commit;

  ~Parts() {
    commit.reset();
    audio.reset();
    physics.reset();
    navigation.reset();
    canvases.reset();
    scenes.reset();
    input.reset();
    autoplay.reset();
    runtime.reset();
    content.reset();
    engine::AssetRegistry::SetCurrent(nullptr);
    engine::AnalyticsSink::SetCurrent(nullptr);
    engine::PreferenceStore::SetCurrent(nullptr);
  }
};

HeadlessGame::HeadlessGame(bool autoplay)
    : saveDir_(std::filesystem::temp_directory_path() /
               ("hl-bench-" + std::to_string(std::random_device{}()))),
      parts_(std::make_unique<Parts>()) {
  std::filesystem::create_directories(saveDir_);
  Parts& p = *parts_;
  p.store = std::move(engine::PreferenceStore::Open(saveDir_ / "progress.sqlite3").store);
  engine::PreferenceStore::SetCurrent(p.store.get());
  p.analytics = engine::AnalyticsSink::Open(saveDir_ / "analytics.ndjson");
  engine::AnalyticsSink::SetCurrent(p.analytics.get());
  engine::AssetRegistry::SetCurrent(&p.assets);
  engine::Screen::SetSize(1080, 1920);

  p.runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.seed = 1});
  game::RegisterGameClasses(engine::ClassRegistry::Global());
  p.content = engine::Content::Load(HL_BENCH_CONTENT_DIR, *p.runtime, p.assets);
  p.input = std::make_unique<engine::Input>(*p.runtime);
  if (autoplay) {
    p.autoplay = std::make_unique<app::Autoplay>(*p.runtime);
    p.input->AddSource(*p.autoplay);
  }
  p.scenes = std::make_unique<engine::SceneManager>(*p.runtime);
  p.canvases = std::make_unique<engine::CanvasSystem>(*p.runtime);
  p.navigation = std::make_unique<engine::NavigationService>(*p.runtime);
  p.physics = std::make_unique<engine::PhysicsWorld>(*p.runtime);
  p.audio = engine::AudioService::Open(*p.runtime, engine::AudioService::Output::None).service;
  p.commit = std::make_unique<engine::StoreFrameCommit>(*p.runtime, *p.store);
  game::LevelLoad::ResetClassState();
  p.scenes->SetBuildList(p.content->SceneEntries());
  p.scenes->LoadSceneNow(0);
  p.store->Commit();
}

HeadlessGame::~HeadlessGame() {
  parts_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(saveDir_, ignored);
}

void HeadlessGame::Frame() { parts_->runtime->Tick(1.f / 60.f); }

int HeadlessGame::sceneIndex() const { return parts_->runtime->activeScene().buildIndex(); }

}  // namespace benchsupport
