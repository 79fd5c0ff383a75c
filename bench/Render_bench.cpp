#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderService.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Silhouette.h"

// The renderer's cost per frame at the game's scale: 500 mesh renderers (units, trees, rocks,
// pickups; a fifth with blob shadows, some with an overlay) and 2,000 live particles, drawn into a
// window at the default portrait size scaled to the display (under Xvfb: Mesa's software
// rasteriser), finished with glFinish so that the drawing itself is timed, not just its queueing.
// Beside it, the floor: the same vertex transforms (every mesh vertex by its model-view-projection
// and every particle's four corners) done on the CPU. The same frame again with one thing in ten
// kept readable by a silhouette (its hidden parts drawn through what covers it, then itself) gives
// the silhouettes' cost against the plain frame. Registered only where a display opens.

namespace {

constexpr int kMeshes = 500;
constexpr int kParticleSystems = 4;
constexpr int kParticlesEach = 500;

struct RenderScene {
  explicit RenderScene(engine::Runtime& runtime, bool silhouettes = false) {
    engine::Object& cam = runtime.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0.f, 18.f, -22.f});
    cam.transform().SetEulerAngles({40.f, 0.f, 0.f});
    camera = &cam.AddComponent<engine::Camera>();

    auto& ground = runtime.CreateObject("Ground").AddComponent<engine::MeshRenderer>();
    ground.shape = engine::MeshShape::Plane;
    ground.size = {80.f, 1.f, 80.f};
    ground.color = {0.36f, 0.72f, 0.32f, 1.f};

    flash.shader = engine::ShaderKind::Overlay;
    flash.SetFloat("_Alpha", 0.4f);
    const engine::MeshShape shapes[] = {engine::MeshShape::Capsule, engine::MeshShape::Sphere,
                                        engine::MeshShape::Box, engine::MeshShape::Cylinder,
                                        engine::MeshShape::Cone};
    for (int i = 0; i < kMeshes - 1; ++i) {
      engine::Object& o = runtime.CreateObject("Thing");
      o.transform().SetPosition({static_cast<float>(i % 25) * 1.6f - 20.f, 0.5f, static_cast<float>(i / 25) * 1.6f - 14.f});
      auto& r = o.AddComponent<engine::MeshRenderer>();
      r.shape = shapes[i % 5];
      r.size = r.shape == engine::MeshShape::Capsule ? engine::Vec3(0.6f, 1.2f, 0.6f) : engine::Vec3(0.8f);
      r.color = i % 2 ? engine::Vec4(0.2f, 0.4f, 0.9f, 1.f) : engine::Vec4(0.9f, 0.2f, 0.2f, 1.f);
      r.castShadow = i % 5 == 0;
      if (i % 25 == 0) r.AddOverlay(flash);
      if (silhouettes && i % 10 == 0) o.AddComponent<engine::Silhouette>();
      renderers.push_back(&r);
    }
    renderers.push_back(&ground);
    for (int s = 0; s < kParticleSystems; ++s) {
      engine::Object& o = runtime.CreateObject("Sparks");
      o.transform().SetPosition({static_cast<float>(s) * 8.f - 12.f, 1.f, 0.f});
      auto& ps = o.AddComponent<engine::ParticleSystem>();
      ps.maxParticles = kParticlesEach;
      ps.startLifetime = 1000.f;
      ps.startSpeed = 0.f;
      ps.shapeRadius = 3.f;
      ps.additive = s % 2 == 1;
      ps.Play();
      ps.Emit(kParticlesEach);
      systems.push_back(&ps);
    }
  }
  engine::Camera* camera = nullptr;
  engine::Material flash;
  std::vector<engine::MeshRenderer*> renderers;
  std::vector<engine::ParticleSystem*> systems;
};

void DrawFrames(benchmark::State& state, bool silhouettes) {
  auto opened = engine::Window::Open({});
  if (!opened.window) {
    state.SkipWithError(opened.message.c_str());
    return;
  }
  auto created = engine::GlRenderService::Create();
  if (!created.service) {
    state.SkipWithError(created.error.c_str());
    return;
  }
  engine::Runtime runtime;
  RenderScene scene(runtime, silhouettes);
  runtime.Tick(0.f);
  for (auto _ : state) {
    created.service->Draw();
    glFinish();
  }
  state.counters["draw_calls"] = static_cast<double>(created.service->stats().drawCalls);
  state.counters["particles"] = static_cast<double>(created.service->stats().particles);
  state.counters["pixels"] = static_cast<double>(engine::Screen::width() * engine::Screen::height());
  created.service.reset();
  engine::Screen::SetSize(1080, 1920);
}

void RenderFrame500MeshesAnd2kParticles(benchmark::State& state) { DrawFrames(state, false); }
void RenderFrame500MeshesAnd2kParticles50Silhouetted(benchmark::State& state) { DrawFrames(state, true); }

void RenderBaselineCpuVertexTransforms(benchmark::State& state) {
  engine::Runtime runtime;
  RenderScene scene(runtime);
  runtime.Tick(0.f);
  const engine::Mat4 viewProj = scene.camera->projectionMatrix() * scene.camera->worldToCameraMatrix();
  const engine::Vec3 right = scene.camera->transform().right();
  const engine::Vec3 up = scene.camera->transform().up();
  engine::MeshCache& cache = engine::MeshCache::Global();
  std::vector<engine::Vec4> out;
  for (auto _ : state) {
    out.clear();
    for (const engine::MeshRenderer* r : scene.renderers) {
      const engine::Mat4 mvp = viewProj * r->meshToWorldMatrix();
      for (const auto& v : cache.Get(r->meshKey()).vertices) out.push_back(mvp * engine::Vec4(v.position, 1.f));
    }
    for (const engine::ParticleSystem* ps : scene.systems)
      for (const auto& p : ps->particles())
        for (float cx : {-0.5f, 0.5f})
          for (float cy : {-0.5f, 0.5f})
            out.push_back(viewProj * engine::Vec4(p.position + (right * cx + up * cy) * p.size, 1.f));
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["vertices"] = static_cast<double>(out.size());
}

// The GL benchmark needs a display; where SDL's video cannot start it is not registered at all.
bool RegisterWhereADisplayOpens() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  benchmark::RegisterBenchmark("RenderFrame500MeshesAnd2kParticles", RenderFrame500MeshesAnd2kParticles)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("RenderFrame500MeshesAnd2kParticles50Silhouetted",
                               RenderFrame500MeshesAnd2kParticles50Silhouetted)
      ->Unit(benchmark::kMillisecond);
  return true;
}
const bool gRegistered = RegisterWhereADisplayOpens();

}  // namespace

BENCHMARK(RenderBaselineCpuVertexTransforms)->Unit(benchmark::kMillisecond);
