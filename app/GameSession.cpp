#include "app/GameSession.h"

#include <spdlog/spdlog.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>

#include "app/Autoplay.h"
#include "app/ExitCode.h"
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

// Makes an object the Current one of its class for the session, and stops it being Current after
// everything declared after the slot is gone.
template <class T>
class CurrentSlot {
 public:
  CurrentSlot() = default;
  CurrentSlot(const CurrentSlot&) = delete;
  CurrentSlot& operator=(const CurrentSlot&) = delete;
  ~CurrentSlot() { T::SetCurrent(nullptr); }
  void Set(T* object) { T::SetCurrent(object); }
};

}  // namespace

// Everything one run of the game owns, declared in the order it is made, so that it is torn down
// in reverse: the save notice and the commit first, then the interface before the renderer, every
// service before the content and the runtime, audio before the window shuts SDL down; the saved
// progress, the design events and the assets stay reachable until the very end.
struct GameSession::Parts {
  std::unique_ptr<engine::PreferenceStore> store;
  CurrentSlot<engine::PreferenceStore> storeSlot;
  std::unique_ptr<engine::AnalyticsSink> analytics;
  CurrentSlot<engine::AnalyticsSink> analyticsSlot;
  engine::AssetRegistry assets;
  CurrentSlot<engine::AssetRegistry> assetsSlot;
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

  bool windowed() const { return window != nullptr; }
  std::chrono::steady_clock::time_point started;  // when the session began to start
};

namespace {

using Session = GameSession::Parts;

// What a phase of the run says: go on, or stop the run with this status.
using Stop = std::optional<ExitCode>;

// The saved progress and the design events, as their files opened.
struct OpenedSaves {
  engine::PreferenceStore::OpenResult store;
  std::unique_ptr<engine::AnalyticsSink> analytics;
};

// The save files are opened on a thread of their own while the window opens and the content
// loads: neither needs them, and a new save's first write waits on the disk. Nothing else touches
// them until they are taken.
std::future<OpenedSaves> StartOpeningSaves(const Options& options) {
  return std::async(std::launch::async, [saveDir = std::filesystem::path(options.saveDir)] {
    OpenedSaves opened;
    opened.store = engine::PreferenceStore::Open(saveDir / "progress.sqlite3");
    opened.analytics = engine::AnalyticsSink::Open(saveDir / "analytics.ndjson");
    return opened;
  });
}

// The run cannot go on without a store it can write.
Stop TakeSaves(Session& s, std::future<OpenedSaves>& opening) {
  OpenedSaves opened = opening.get();
  if (!opened.store.store) {
    spdlog::error("cannot open the saved progress: {}", opened.store.message);
    return ExitCode::Failed;
  }
  s.store = std::move(opened.store.store);
  s.storeSlot.Set(s.store.get());
  s.analytics = std::move(opened.analytics);
  s.analyticsSlot.Set(s.analytics.get());
  return {};
}

// The window, unless the run is headless or none can be had; the screen size either way.
void OpenDisplay(Session& s, const Options& options) {
  if (!options.headless) {
    auto opened = engine::Window::Open({.width = options.width, .height = options.height});
    if (opened.window)
      s.window = std::move(opened.window);
    else
      spdlog::warn("no window ({}): running headless", opened.message);
  }
  if (s.windowed()) return;
  engine::Screen::SetSize(options.width, options.height);
  if (!options.screenshot.empty()) spdlog::warn("--screenshot needs a window: none is written");
}

// Every class and every content file, loaded and checked before a world starts.
Stop LoadContent(Session& s, const Options& options) {
  s.runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.seed = options.seed});
  game::RegisterGameClasses(engine::ClassRegistry::Global());
  const std::string contentDir = options.content.empty() ? std::string(HL_CONTENT_DIR) : options.content;
  try {
    s.content = engine::Content::Load(contentDir, *s.runtime, s.assets);
    s.content->RequireBuildList();
  } catch (const engine::ContentError& e) {
    spdlog::error("bad content: {}", e.what());
    return ExitCode::Failed;
  }
  return {};
}

// Where the pointer comes from: a file, the built-in player or the device; and a recorder of it.
Stop StartInput(Session& s, const Options& options) {
  s.input = std::make_unique<engine::Input>(*s.runtime);
  const engine::Vec2 fileScreen{static_cast<float>(options.width), static_cast<float>(options.height)};
  if (!options.input.empty()) {
    auto loaded = engine::ScriptedInput::Load(options.input);
    if (!loaded) {
      spdlog::error("bad input file: {}", loaded.error.Message());
      return ExitCode::BadUsage;
    }
    s.script = std::move(loaded.script);
    s.script->SetFileScreenSize(fileScreen);
    s.input->AddSource(*s.script);
  }
  if (options.autoplay) {
    if (s.script) {
      spdlog::error("--autoplay and --input both want the pointer; give one");
      return ExitCode::BadUsage;
    }
    s.autoplay = std::make_unique<Autoplay>(*s.runtime);
    s.input->AddSource(*s.autoplay);
  }
  if (!options.record.empty()) {
    auto recording = engine::InputRecorder::Open(*s.input, options.record);
    if (!recording) {
      spdlog::error("{}", recording.error);
      return ExitCode::BadUsage;
    }
    s.recorder = std::move(recording.recorder);
    s.recorder->SetFileScreenSize(fileScreen);
  }
  return {};
}

// The renderer and the interface layer of a window run, and the inspector's pool figures.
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

// Services join the frame in this order: input first, drawing last, the store's commit at the end.
Stop StartServices(Session& s, const Options& options) {
  if (Stop stop = StartInput(s, options)) return stop;
  s.scenes = std::make_unique<engine::SceneManager>(*s.runtime);
  s.canvases = std::make_unique<engine::CanvasSystem>(*s.runtime);
  s.navigation = std::make_unique<engine::NavigationService>(*s.runtime);
  s.physics = std::make_unique<engine::PhysicsWorld>(*s.runtime);
  const auto output = s.windowed() ? engine::AudioService::Output::Device : engine::AudioService::Output::None;
  s.audio = engine::AudioService::Open(*s.runtime, output).service;
  if (s.windowed()) StartDrawing(s, options);
  s.commit = std::make_unique<engine::StoreFrameCommit>(*s.runtime, *s.store);
  s.saveNotice = std::make_unique<SaveNotice>(*s.runtime, *s.store, s.canvases->overlay());
  if (!options.traceSaves.empty() && !(s.saveTrace = SaveTrace::Open(*s.runtime, *s.store, options.traceSaves)))
    return ExitCode::BadUsage;
  return {};
}

// The scene the run starts in: the boot scene, or the one --scene names. A world opened straight
// from the command line still gets the loader, so that saving works.
Stop OpenFirstScene(Session& s, const Options& options) {
  game::LevelLoad::ResetClassState();
  s.scenes->SetBuildList(s.content->SceneEntries());
  if (options.scene >= s.scenes->sceneCountInBuildSettings()) {
    spdlog::error("--scene {}: the build has scenes 0 to {}", options.scene, s.scenes->sceneCountInBuildSettings() - 1);
    return ExitCode::BadUsage;
  }
  if (options.scene >= game::LevelLoad::StartScene) {
    s.scenes->LoadSceneNow(game::LevelLoad::LoaderScene);
    for (engine::Object* root : std::vector<engine::Object*>(s.runtime->activeScene().rootObjects()))
      root->KeepAcrossLoads();
    game::LevelLoad::CurrentSceneIndex = options.scene;
    game::LevelLoad::WorldKey = game::LevelLoad::WorldName(options.scene - 1);
  }
  s.scenes->LoadSceneNow(options.scene);
  s.store->Commit();
  return {};
}

// What the window tells the game: focus, pause, the notice before the background, quit.
engine::WindowHandlers WindowHandlersFor(Session& s) {
  engine::WindowHandlers handlers;
  handlers.onEvent = [&s](engine::WindowEvent e) {
    engine::Runtime& rt = *s.runtime;
    switch (e) {
      case engine::WindowEvent::FocusGained:
        rt.SendFocus(true);
        break;
      case engine::WindowEvent::FocusLost:
        rt.SendFocus(false);
        break;
      case engine::WindowEvent::Paused:
        rt.SendPause(true);
        break;
      case engine::WindowEvent::Resumed:
        rt.SendPause(false);
        break;
      case engine::WindowEvent::WillEnterBackground:
        s.store->Commit();
        break;
      case engine::WindowEvent::QuitRequested:
        rt.RequestQuit();
        break;
      case engine::WindowEvent::Resized:
        break;
    }
  };
  handlers.forward = [&s](const SDL_Event& e) {
    if (s.ui) s.ui->ProcessEvent(e);
    s.input->HandleEvent(e);
  };
  return handlers;
}

// Frames until the game quits, a signal stops it or the run has had its frames or seconds.
// Headless runs (and runs given --fixed-dt) step a fixed frame time, so the same input and seed
// give the same game; a window steps the paced real frame time.
void RunLoop(Session& s, const Options& options) {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  engine::Runtime& rt = *s.runtime;
  const bool windowed = s.windowed();
  const engine::WindowHandlers handlers = WindowHandlersFor(s);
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
    if (frame == 1)
      spdlog::info("first frame done {:.1f} ms after start-up began",
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s.started).count());
    if (options.killAfterFrame && frame == *options.killAfterFrame) std::raise(SIGKILL);
    if (windowed) {
      pacer.SetTarget(rt.targetFrameRate());
      const float measured = pacer.EndFrame();
      if (!fixedStep) dt = measured;
    }
  }
  if (windowed && frame > 0) spdlog::info("last frame: {:.2f} ms of work", pacer.lastWorkSeconds() * 1000.0);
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

// The quit path: every saver writes, the store commits, then the snapshot and the picture.
ExitCode Quit(Session& s, const Options& options) {
  s.runtime->SendQuit();
  s.store->Commit();
  ExitCode status = SavingFailed(*s.store) ? ExitCode::Failed : ExitCode::Ok;
  if (!options.dumpState.empty() &&
      !WriteDump(options.dumpState, DumpState(*s.runtime, s.store.get(), s.analytics.get()))) {
    spdlog::error("cannot write the state dump to {}", options.dumpState);
    status = ExitCode::Failed;
  }
  if (s.windowed() && !options.screenshot.empty()) {
    const auto shot = s.window->SaveScreenshot(options.screenshot);
    if (shot.status != engine::ScreenshotStatus::Written) {
      spdlog::error("{}", shot.message);
      status = ExitCode::Failed;
    }
  }
  return status;
}

}  // namespace

GameSession::GameSession(Options options) : options_(std::move(options)), parts_(std::make_unique<Parts>()) {}

GameSession::~GameSession() = default;

std::optional<ExitCode> GameSession::Start() {
  Parts& s = *parts_;
  s.started = std::chrono::steady_clock::now();
  std::future<OpenedSaves> saves = StartOpeningSaves(options_);
  s.assetsSlot.Set(&s.assets);
  // The content loads beside the window too: the window needs none of it, and loading it reads
  // nothing the window sets (the screen size is read by layout and drawing, which wait for frames).
  // A headless run has no window to wait for and loads it in place.
  std::future<Stop> content = std::async(options_.headless ? std::launch::deferred : std::launch::async,
                                         [&] { return LoadContent(s, options_); });
  OpenDisplay(s, options_);
  const Stop loaded = content.get();
  if (Stop stop = TakeSaves(s, saves)) return stop;
  if (loaded) return loaded;
  if (Stop stop = StartServices(s, options_)) return stop;
  return OpenFirstScene(s, options_);
}

void GameSession::Run() { RunLoop(*parts_, options_); }

ExitCode GameSession::Quit() { return app::Quit(*parts_, options_); }

engine::Runtime& GameSession::runtime() const { return *parts_->runtime; }

bool GameSession::windowed() const { return parts_->windowed(); }

}  // namespace app
