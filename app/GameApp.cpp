#include "app/GameApp.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <spdlog/spdlog.h>

#include "app/Autoplay.h"
#include "app/SaveNotice.h"
#include "app/SaveTrace.h"
#include "app/StateDump.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SceneManager.h"
#include "engine/platform/StoreFrameCommit.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderService.h"
#include "engine/render/RenderService.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiLayer.h"
#include "game/GameClassList.h"
#include "game/framework/LevelLoad.h"
#include "game/framework/Pool.h"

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

// Everything one run of the game owns. Members are declared in the order they are made, and torn
// down in reverse: the interface before the renderer, both before the window; every service before
// the runtime; audio before the window shuts SDL down.
struct Session {
  std::unique_ptr<engine::PreferenceStore> store;
  std::unique_ptr<engine::AnalyticsSink> analytics;
  engine::AssetRegistry assets;
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::Content> content;
  std::unique_ptr<engine::ScriptedInput> script;
  std::unique_ptr<Autoplay> autoplay;
  std::unique_ptr<engine::Input> input;
  std::unique_ptr<engine::InputRecorder> recorder;
  std::unique_ptr<engine::SceneManager> scenes;
  std::unique_ptr<engine::CanvasSystem> canvases;
  std::unique_ptr<engine::NavigationService> navigation;
  std::unique_ptr<engine::PhysicsWorld> physics;
  std::unique_ptr<engine::AudioService> audio;
  std::unique_ptr<engine::RenderService> render;
  std::unique_ptr<engine::UiLayer> ui;
  std::unique_ptr<engine::StoreFrameCommit> commit;
  std::unique_ptr<SaveNotice> saveNotice;
  std::unique_ptr<SaveTrace> saveTrace;

  ~Session() {
    saveTrace.reset();
    saveNotice.reset();
    ui.reset();
    render.reset();
    commit.reset();
    audio.reset();
    physics.reset();
    navigation.reset();
    canvases.reset();
    scenes.reset();
    recorder.reset();
    input.reset();
    script.reset();
    runtime.reset();
    content.reset();
    window.reset();
    engine::AssetRegistry::SetCurrent(nullptr);
    engine::AnalyticsSink::SetCurrent(nullptr);
    engine::PreferenceStore::SetCurrent(nullptr);
  }
};

// The window and what draws into it; false (with the reason logged) when no window can be had.
bool OpenWindow(Session& s, const Options& options) {
  auto opened = engine::Window::Open({.width = options.width, .height = options.height});
  if (!opened.window) {
    spdlog::warn("no window ({}): running headless", opened.message);
    return false;
  }
  s.window = std::move(opened.window);
  return true;
}

void StartDrawing(Session& s, const Options& options) {
  auto made = engine::GlRenderService::Create();
  if (!made.service) {
    spdlog::warn("no renderer ({}): the world is not drawn", made.error);
    s.render = std::make_unique<engine::NullRenderService>();
  } else {
    s.render = std::move(made.service);
  }
  s.runtime->AddService(*s.render);
  s.ui = std::make_unique<engine::UiLayer>(*s.runtime, *s.canvases, s.input.get());
  if (auto r = s.ui->Init(s.window->sdlWindow(), s.window->glContext()); !r)
    spdlog::warn("no interface layer: the canvas is not drawn");
  s.input->SetWindowSize(s.window->windowWidth(), s.window->windowHeight());
  s.ui->inspector().AddStatsProvider("Pools", [] {
    std::vector<engine::StatLine> lines;
    for (const auto& [original, pool] : game::Pool::pools)
      if (const game::Pool* p = pool.get())
        lines.push_back({p->object().name(), std::to_string(p->objects.size()) + " available"});
    return lines;
  });
  if (!options.screenshot.empty()) s.window->SetKeepLastFrame(true);
}

// Commits that failed during the run: the player saw the notice, the log and the exit status say
// so too, so that a headless run cannot pass for a good one while nothing was saved.
bool SavingFailed(const engine::PreferenceStore& store) {
  if (store.FailedCommits() == 0) return false;
  if (store.HasPendingChanges())
    spdlog::error("progress was not saved: {} commits failed, the last with: {}", store.FailedCommits(),
                  store.LastCommitError());
  else
    spdlog::error("saving failed {} times during the run (the last with: {}) before it worked again",
                  store.FailedCommits(), store.LastCommitError());
  return true;
}

}  // namespace

int RunGame(const Options& options) {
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

  const bool windowed = !options.headless && OpenWindow(s, options);
  if (!windowed) engine::Screen::SetSize(options.width, options.height);
  if (!windowed && !options.screenshot.empty()) spdlog::warn("--screenshot needs a window: none is written");

  s.runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.seed = options.seed});
  // All content loads and is checked before a world starts; a bad file stops the run here.
  game::RegisterGameClasses(engine::ClassRegistry::Global());
  const std::string contentDir = options.content.empty() ? std::string(HL_CONTENT_DIR) : options.content;
  try {
    s.content = engine::Content::Load(contentDir, *s.runtime, s.assets);
    s.content->RequireBuildList();
  } catch (const engine::ContentError& e) {
    spdlog::error("bad content: {}", e.what());
    return 1;
  }

  // Services join the frame in this order: input first, drawing last, the store's commit at the end.
  s.input = std::make_unique<engine::Input>(*s.runtime);
  const engine::Vec2 fileScreen{static_cast<float>(options.width), static_cast<float>(options.height)};
  if (!options.input.empty()) {
    auto loaded = engine::ScriptedInput::Load(options.input);
    if (!loaded) {
      spdlog::error("bad input file: {}", loaded.error.Message());
      return 2;
    }
    s.script = std::move(loaded.script);
    s.script->SetFileScreenSize(fileScreen);
    s.input->AddSource(*s.script);
  }
  if (options.autoplay) {
    if (s.script) {
      spdlog::error("--autoplay and --input both want the pointer; give one");
      return 2;
    }
    s.autoplay = std::make_unique<Autoplay>(*s.runtime);
    s.input->AddSource(*s.autoplay);
  }
  if (!options.record.empty()) {
    auto recording = engine::InputRecorder::Open(*s.input, options.record);
    if (!recording) {
      spdlog::error("{}", recording.error);
      return 2;
    }
    s.recorder = std::move(recording.recorder);
    s.recorder->SetFileScreenSize(fileScreen);
  }
  s.scenes = std::make_unique<engine::SceneManager>(*s.runtime);
  s.canvases = std::make_unique<engine::CanvasSystem>(*s.runtime);
  s.navigation = std::make_unique<engine::NavigationService>(*s.runtime);
  s.physics = std::make_unique<engine::PhysicsWorld>(*s.runtime);
  s.audio = engine::AudioService::Open(*s.runtime, windowed ? engine::AudioService::Output::Device
                                                            : engine::AudioService::Output::None)
                .service;
  if (windowed) StartDrawing(s, options);
  s.commit = std::make_unique<engine::StoreFrameCommit>(*s.runtime, *s.store);
  s.saveNotice = std::make_unique<SaveNotice>(*s.runtime, *s.store, s.canvases->overlay());
  if (!options.traceSaves.empty() && !(s.saveTrace = SaveTrace::Open(*s.runtime, *s.store, options.traceSaves)))
    return 2;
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

  engine::Runtime& rt = *s.runtime;
  engine::WindowHandlers handlers;
  handlers.onEvent = [&](engine::WindowEvent e) {
    switch (e) {
      case engine::WindowEvent::FocusGained: rt.SendFocus(true); break;
      case engine::WindowEvent::FocusLost: rt.SendFocus(false); break;
      case engine::WindowEvent::Paused: rt.SendPause(true); break;
      case engine::WindowEvent::Resumed: rt.SendPause(false); break;
      case engine::WindowEvent::WillEnterBackground: s.store->Commit(); break;
      case engine::WindowEvent::QuitRequested: rt.RequestQuit(); break;
      case engine::WindowEvent::Resized: break;
    }
  };
  handlers.forward = [&](const SDL_Event& e) {
    if (s.ui) s.ui->ProcessEvent(e);
    s.input->HandleEvent(e);
  };

  // Headless runs (and runs given --fixed-dt) step a fixed frame time, so the same input and seed
  // give the same game; a window steps the paced real frame time.
  const bool fixedStep = !windowed || options.fixedDt.has_value();
  float dt = static_cast<float>(options.fixedDt.value_or(1.0 / 60.0));
  engine::FramePacer pacer(windowed ? rt.targetFrameRate() : 0);
  long frame = 0;
  while (!gStopRequested && !rt.quitRequested()) {
    if (options.frames && frame >= *options.frames) break;
    if (options.seconds && rt.time().time() + 1e-9 >= *options.seconds) break;
    pacer.BeginFrame();
    if (windowed) s.window->PollEvents(handlers);
    rt.Tick(dt);
    if (windowed) s.window->Present();
    ++frame;
    if (options.killAfterFrame && frame == *options.killAfterFrame) std::raise(SIGKILL);
    if (windowed) {
      pacer.SetTarget(rt.targetFrameRate());
      const float measured = pacer.EndFrame();
      if (!fixedStep) dt = measured;
    }
  }
  if (windowed && frame > 0)
    spdlog::info("last frame: {:.2f} ms of work", pacer.lastWorkSeconds() * 1000.0);

  // The quit path: every saver writes, the store commits, then the snapshot and the picture.
  rt.SendQuit();
  s.store->Commit();
  int status = SavingFailed(*s.store) ? 1 : 0;
  if (!options.dumpState.empty() && !WriteDump(options.dumpState, DumpState(rt, s.store.get(), s.analytics.get()))) {
    spdlog::error("cannot write the state dump to {}", options.dumpState);
    status = 1;
  }
  if (windowed && !options.screenshot.empty()) {
    const auto shot = s.window->SaveScreenshot(options.screenshot);
    if (shot.status != engine::ScreenshotStatus::Written) {
      spdlog::error("{}", shot.message);
      status = 1;
    }
  }
  return status;
}

}  // namespace app
