#pragma once
// The frame service that draws the world: every enabled renderer of active objects, as the main
// camera sees it, then the world texts handed to the interface layer. Objects that move in physics
// steps and carry an InterpolatedTransform are drawn between their last two steps. GlRenderService draws with
// OpenGL; NullRenderService (headless runs) draws nothing but still hands over the world texts, so
// that headless runs and tests see the same floating numbers a window would.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldTextSink.h"

namespace engine {

// What the last Draw did.
struct RenderStats {
  std::size_t drawCalls = 0;
  std::size_t meshes = 0;     // mesh renderers drawn (overlays and outlines not counted)
  std::size_t sprites = 0;
  std::size_t particles = 0;
  std::size_t ribbons = 0;    // trails and lines
  std::size_t shadows = 0;
  std::size_t texts = 0;
};

class RenderService : public FrameService {
 public:
  // Height of the ground under a world point (world units), or nothing where there is none.
  using GroundProbe = std::function<std::optional<float>(Vec3 point)>;

  RenderSettings& settings() { return settings_; }
  const RenderSettings& settings() const { return settings_; }
  // Where blob shadows fall; without a probe a shadow lies at the bottom of its object's mesh.
  void SetGroundProbe(GroundProbe probe) { groundProbe_ = std::move(probe); }
  const RenderStats& stats() const { return stats_; }

  void BeginPresent() override;
  void EndPresent() override;

 protected:
  // Projects the enabled world texts through the main camera and hands them, far to near, to the
  // current world-text sink (none without a camera).
  void SubmitWorldTexts();

  RenderSettings settings_;
  GroundProbe groundProbe_;
  RenderStats stats_;

 private:
  std::vector<WorldText> texts_;
};

class NullRenderService final : public RenderService {
 public:
  void Draw() override {
    stats_ = {};
    SubmitWorldTexts();
  }
};

}  // namespace engine
