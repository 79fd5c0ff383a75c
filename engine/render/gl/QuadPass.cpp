#include "engine/render/gl/QuadPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"

namespace engine::gl {

namespace {
constexpr float kShadowShape = 7.f;  // the quad shader's soft disc
constexpr float kShadowLift = 0.02f;  // world units above the ground, against flicker

const std::string kColor = "_Color";
const std::string kAlpha = "_Alpha";
const std::string kFill = "_Fill";

float ShapeNumber(const std::string& sprite) { return static_cast<float>(SpriteShapeNamed(sprite)); }
}  // namespace

QuadPass::QuadPass()
    : buffer_(sizeof(Instance),
              {{3, offsetof(Instance, center)},
               {3, offsetof(Instance, axisX)},
               {3, offsetof(Instance, axisY)},
               {4, offsetof(Instance, color)},
               {2, offsetof(Instance, shapeFill)}},
              true) {}

void QuadPass::Submit(PassContext& ctx, const std::vector<Sorted>& items) {
  const Program& program = ctx.programs.quad;
  program.Use();
  ctx.state.SetCull(0, true);
  ctx.state.SetDepthWrite(false);
  for (std::size_t start = 0; start < items.size();) {
    std::size_t end = start;
    instances_.clear();
    while (end < items.size() && items[end].blend == items[start].blend) instances_.push_back(items[end++].instance);
    ctx.state.SetBlend(items[start].blend);
    buffer_.Upload(instances_.data(), instances_.size());
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances_.size()));
    ++ctx.stats.drawCalls;
    start = end;
  }
  ctx.state.SetDepthWrite(true);
}

// A shadow is a soft dark disc as wide as the object's footprint, on the ground under its centre:
// at the height the ground probe gives, or at the bottom of the mesh. It fades as the object
// rises above the ground, so that a thrown pickup's shadow thins out in flight. An object built of
// several parts (a tree's trunk and crown tiers, a character's limbs) casts one shadow for all of
// them: the parts under one topmost object share a footprint, so their discs never pile up darker.
void QuadPass::DrawShadows(PassContext& ctx) {
  sorted_.clear();
  casters_.clear();
  casterIndex_.clear();
  const RenderSettings& s = ctx.settings;
  for (const MeshRenderer* r : MeshRenderer::Enabled()) {
    if (!r->castShadow) continue;
    const Object* top = &r->object();
    while (top->parent()) top = top->parent();
    const MeshBounds b = r->worldBounds();
    const auto [at, first] = casterIndex_.try_emplace(top, casters_.size());
    if (first) {
      casters_.push_back({top, b});
    } else {
      casters_[at->second].bounds.Encapsulate(b.min);
      casters_[at->second].bounds.Encapsulate(b.max);
    }
  }
  for (const Caster& caster : casters_) {
    const MeshBounds& b = caster.bounds;
    const Vec3 c = b.center();
    float ground = b.min.y;
    if (ctx.groundProbe) {
      const std::optional<float> probed = ctx.groundProbe(c);
      if (!probed) continue;
      ground = *probed;
    }
    const float height = std::max(0.f, b.min.y - ground);
    const float fade = s.shadowFadeHeight > 0.f ? 1.f - std::clamp(height / s.shadowFadeHeight, 0.f, 1.f) : 1.f;
    if (fade <= 0.f) continue;
    const float diameter = std::max(b.size().x, b.size().z) * s.shadowScale * (0.6f + 0.4f * fade);
    sorted_.push_back({0.f, 0, Blend::Alpha,
                       {Vec3(c.x, ground + kShadowLift, c.z), Vec3(diameter, 0.f, 0.f), Vec3(0.f, 0.f, diameter),
                        Vec4(0.f, 0.f, 0.f, s.shadowOpacity * fade), Vec2(kShadowShape, 1.f)}});
  }
  if (sorted_.empty()) return;
  // Offset toward the camera so the discs win against the ground they lie on.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.f, -4.f);
  Submit(ctx, sorted_);
  glDisable(GL_POLYGON_OFFSET_FILL);
  ctx.stats.shadows = sorted_.size();
}

void QuadPass::DrawSprites(PassContext& ctx) {
  sorted_.clear();
  for (const SpriteRenderer* r : SpriteRenderer::Enabled()) {
    const Transform& t = r->transform();
    const Vec3 scale = t.lossyScale();
    Vec3 axisX;
    Vec3 axisY;
    if (r->faceCamera) {
      axisX = ctx.view.right * (r->size.x * scale.x);
      axisY = ctx.view.up * (r->size.y * scale.y);
    } else {
      axisX = t.right() * (r->size.x * scale.x);
      axisY = t.up() * (r->size.y * scale.y);
    }
    const ResolvedProperties props = r->Resolve();
    Vec4 color = r->color * props.Color(kColor, Vec4(1.f));
    color.w *= props.Float(kAlpha, 1.f);
    const float fill = props.Float(kFill, 1.f);
    const Material* m = r->material.get();
    const BlendMode blend = m && m->EffectiveBlend() == BlendMode::Additive ? BlendMode::Additive : BlendMode::Alpha;
    const Vec3 center = t.position();
    sorted_.push_back({ctx.view.Depth(center), r->sortingOrder,
                       blend == BlendMode::Additive ? Blend::Additive : Blend::Alpha,
                       {center, axisX, axisY, color, Vec2(ShapeNumber(r->sprite), fill)}});
  }
  if (sorted_.empty()) return;
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  Submit(ctx, sorted_);
  ctx.stats.sprites = sorted_.size();
}

// Blended particles are drawn far to near across all systems, then the additive ones, whose order
// does not matter.
void QuadPass::DrawParticles(PassContext& ctx) {
  sorted_.clear();
  for (const ParticleSystem* ps : ParticleSystem::Enabled()) {
    if (ps->particleCount() == 0) continue;
    const float shape = ShapeNumber(ps->sprite);
    const Transform& t = ps->transform();
    const Mat4& toWorld = t.localToWorldMatrix();
    const float localScale = ps->worldSpace ? 1.f : std::abs(t.lossyScale().x);
    const Blend blend = ps->additive ? Blend::Additive : Blend::Alpha;
    for (const Particle& p : ps->particles()) {
      const Vec3 world = ps->worldSpace ? p.position : Vec3(toWorld * Vec4(p.position, 1.f));
      const float size = ps->SizeOf(p) * localScale;
      Vec3 axisX = ctx.view.right * size;
      Vec3 axisY = ctx.view.up * size;
      if (p.rotation != 0.f) {
        const float c = std::cos(p.rotation), s = std::sin(p.rotation);
        axisX = (ctx.view.right * c + ctx.view.up * s) * size;
        axisY = (ctx.view.up * c - ctx.view.right * s) * size;
      }
      sorted_.push_back({ps->additive ? 0.f : ctx.view.Depth(world),
                         ps->additive ? 1 : 0,
                         blend,
                         {world, axisX, axisY, ps->ColorOf(p), Vec2(shape, 1.f)}});
    }
  }
  if (sorted_.empty()) return;
  std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  Submit(ctx, sorted_);
  ctx.stats.particles = sorted_.size();
}

}  // namespace engine::gl
