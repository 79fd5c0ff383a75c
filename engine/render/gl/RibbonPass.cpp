/*
 * Turns trails and lines into triangles facing the eye and draws them in at most two calls. Draw
 * reduces each trail or line to points with a width and colour, AppendRibbon adds these to the
 * vertex list for its blend mode, and Submit uploads and draws each list. The lists hold separate
 * triangles, so many ribbons share one call without being joined.
 */
#include "engine/render/gl/RibbonPass.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine::gl {

RibbonPass::RibbonPass()
    : buffer_(sizeof(RibbonVertex), {{3, offsetof(RibbonVertex, position)}, {4, offsetof(RibbonVertex, color)}},
              false) {}

void RibbonPass::Submit(PassContext& ctx, const std::vector<RibbonVertex>& vertices, Blend blend) {
  if (vertices.empty()) return;
  ctx.state.SetBlend(blend);
  buffer_.Upload(vertices.data(), vertices.size());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  ++ctx.stats.drawCalls;
}

// A trail runs from the object itself (the head, age 0) back through its recorded points, each
// blended by its age over the trail's time.
void RibbonPass::Draw(PassContext& ctx) {
  blended_.clear();
  additive_.clear();
  std::size_t ribbons = 0;
  for (const TrailRenderer* trail : TrailRenderer::Enabled()) {
    if (trail->points().empty()) continue;
    const double now = trail->runtime().time().time();
    const float span = std::max(trail->time, 1e-4f);
    points_.clear();
    auto add = [&](Vec3 position, float age) {
      // With a trail time of 2, age 0.5 gives t 0.25, a quarter of the way from start to end;
      // points older than the time keep the end values.
      const float t = std::clamp(age / span, 0.f, 1.f);
      points_.push_back({position, Lerp(trail->startWidth, trail->endWidth, t),
                         glm::mix(trail->startColor, trail->endColor, t)});
    };
    const auto& recorded = trail->points();
    const Vec3 head = trail->transform().position();
    // Skipped when the newest point is already at the object, as the two would make a segment with
    // no direction.
    if (glm::distance(head, recorded.back().position) > 1e-4f) add(head, 0.f);
    for (auto it = recorded.rbegin(); it != recorded.rend(); ++it)
      add(it->position, static_cast<float>(now - it->time));
    AppendRibbon(points_, ctx.view.eye, trail->additive ? additive_ : blended_);
    ++ribbons;
  }
  for (const LineRenderer* line : LineRenderer::Enabled()) {
    std::vector<Vec3> positions = line->WorldPositions();
    // Repeating the first point closes the loop; with two points it would only run back over the
    // same segment.
    if (line->loop && positions.size() > 2) positions.push_back(positions.front());
    if (positions.size() < 2) continue;
    points_.clear();
    for (std::size_t i = 0; i < positions.size(); ++i) {
      // Spread by index, not by length: four points get 0, 1/3, 2/3 and 1. The size check above
      // keeps the divisor at 1 or more.
      const float t = static_cast<float>(i) / static_cast<float>(positions.size() - 1);
      points_.push_back({positions[i], Lerp(line->startWidth, line->endWidth, t),
                         glm::mix(line->startColor, line->endColor, t)});
    }
    AppendRibbon(points_, ctx.view.eye, line->additive ? additive_ : blended_);
    ++ribbons;
  }
  if (blended_.empty() && additive_.empty()) return;
  ctx.programs.ribbon.Use();
  ctx.state.SetCull(0, true);
  ctx.state.SetDepthWrite(false);
  Submit(ctx, blended_, Blend::Alpha);
  Submit(ctx, additive_, Blend::Additive);
  ctx.state.SetDepthWrite(true);
  ctx.stats.ribbons = ribbons;
}

}  // namespace engine::gl
