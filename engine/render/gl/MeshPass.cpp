/*
 * Sorts the enabled mesh renderers into three lists, then draws each list with the programs its
 * materials ask for. Collect must run first each frame, since the opaque, silhouetted and
 * transparent draws read its lists, while outlines look up their renderers afresh. Items hold raw
 * pointers, so renderers and materials must stay alive until those draws are done. View, light and
 * fog uniforms are not set here and must already be in the programs.
 */
#include "engine/render/gl/MeshPass.h"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Silhouette.h"

namespace engine::gl {

namespace {

// Property names, made once: lookups by a std::string then allocate nothing.
const std::string kColor = "_Color";
const std::string kCol = "_Col";
const std::string kEmission = "_EmissionColor";
const std::string kAlpha = "_Alpha";
const std::string kFill = "_Fill";
const std::string kRim = "_Rim";
const std::string kPatternColor = "_PatternColor";
const std::string kMainTex = "_MainTex";
const std::string kScreenBound = "_ScreenBound";
const std::string kGlowTex = "_GlowTex";

// Stands in for a missing material. One shared instance keeps its address the same, so such
// renderers sort next to each other.
const Material& StandardLit() {
  static const Material lit;
  return lit;
}

const Program& ProgramOf(Programs& p, ShaderKind shader) {
  switch (shader) {
    case ShaderKind::Lit: return p.lit;
    case ShaderKind::Unlit: return p.unlit;
    case ShaderKind::Overlay: return p.overlay;
    case ShaderKind::Glow: return p.glow;
  }
  return p.lit;
}

Blend ToBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Opaque: return Blend::Off;
    case BlendMode::Alpha: return Blend::Alpha;
    case BlendMode::Additive: return Blend::Additive;
  }
  return Blend::Off;
}

}  // namespace

// A renderer yields one item for its own material, in exactly one of the three lists, plus a
// see-through item for each overlay kept, even when the object itself is opaque or silhouetted.
void MeshPass::Collect(const View& view) {
  opaque_.clear();
  silhouetted_.clear();
  transparent_.clear();
  MeshCache& cache = MeshCache::Global();
  std::uint32_t order = 0;
  for (const MeshRenderer* r : MeshRenderer::Enabled()) {
    const Mat4 model = r->meshToWorldMatrix();
    const auto mesh = static_cast<std::uint32_t>(cache.IndexOf(r->meshKey()));
    const float depth = view.Depth(Vec3(model[3]));
    const Material* own = r->material ? r->material.get() : &StandardLit();
    Item item{r, own, model, mesh, order++, depth};
    if (own->EffectiveBlend() != BlendMode::Opaque)
      transparent_.push_back(item);
    else if ((item.silhouette = Silhouette::Over(r->object())))
      silhouetted_.push_back(item);
    else
      opaque_.push_back(item);
    item.silhouette = nullptr;
    for (const Ref<Material>& overlay : r->overlays) {
      if (!overlay) continue;
      // An overlay at no opacity (a flash between flashes) would draw nothing at the cost of a pass.
      if (overlay->shader == ShaderKind::Overlay && r->Resolve(overlay.get()).Float(kAlpha, 1.f) <= 0.f) continue;
      item.material = overlay.get();
      // For a first renderer with two overlays, its own material takes 0, the overlays 1 and 2,
      // and the next renderer starts at 3.
      item.order = order++;
      transparent_.push_back(item);
    }
  }
  // Opaque: fewest program and material switches. See-through: far to near, each renderer's own
  // material before its overlays.
  std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
    if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
    if (a.material->shader != b.material->shader) return a.material->shader < b.material->shader;
    if (a.material != b.material) return a.material < b.material;
    return a.mesh < b.mesh;
  });
  std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
    // The queue outranks distance: a near item in queue 1 is drawn before a far one in queue 2.
    // Items of one renderer share a depth, so order decides between them.
    if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });
}

// bound carries the last program from item to item; a pass starts it at null because another pass
// may have switched programs in between. Uniforms keep their values between draws, so each case
// sets the per-item values its shader will read, with a default where the material has none.
void MeshPass::DrawItem(PassContext& ctx, const Item& item, const Program*& bound) {
  const Material& m = *item.material;
  const ResolvedProperties props = item.renderer->Resolve(&m);
  // A zero screen bound, also the default when none is set, leaves the glow no rectangle to cover,
  // so the item costs no program switch or draw.
  if (m.shader == ShaderKind::Glow && props.Vector(kScreenBound, Vec4(0.f)) == Vec4(0.f)) return;
  const Program& program = ProgramOf(ctx.programs, m.shader);
  if (&program != bound) {
    program.Use();
    bound = &program;
  }
  const glm::mat3 linear(item.model);
  // A negative determinant means an odd number of flipped axes, as with scale (-1, 1, 1). That
  // reverses the triangles' winding, and culling by the usual winding would remove the wrong side.
  const bool mirrored = glm::determinant(linear) < 0.f;
  ctx.state.SetCull(m.doubleSided ? 0 : GL_BACK, !mirrored);
  program.Set(U::Model, item.model);
  // The inverse transpose keeps normals square to their surface under uneven scale: scale (2, 1,
  // 1) gives normals the factors (0.5, 1, 1).
  program.Set(U::NormalMatrix, glm::transpose(glm::inverse(linear)));
  const Vec4 tint = item.renderer->color;
  switch (m.shader) {
    case ShaderKind::Lit: {
      const Vec4 color = props.Color(kColor, Vec4(1.f)) * tint;
      program.Set(U::Color, color);
      program.Set(U::Emission, props.Color(kEmission, Vec4(0.f, 0.f, 0.f, 1.f)));
      program.Set(U::Alpha, props.Float(kAlpha, 1.f));
      program.Set(U::Pattern, static_cast<int>(m.pattern));
      if (m.pattern != TexturePattern::None) {
        // Without a colour of its own the pattern is a darker shade of the tinted base: (0.8, 0.4,
        // 0.2, 1) gives (0.6, 0.3, 0.15, 1). A colour that is set is used untinted.
        program.Set(U::PatternColor, props.Color(kPatternColor, Vec4(Vec3(color) * 0.75f, color.w)));
        program.Set(U::TexST, Vec4(props.TextureScale(kMainTex), props.TextureOffset(kMainTex)));
      }
      break;
    }
    case ShaderKind::Unlit:
      program.Set(U::Color, props.Color(kColor, Vec4(1.f)) * tint);
      program.Set(U::Alpha, props.Float(kAlpha, 1.f));
      program.Set(U::Fill, props.Float(kFill, 1.f));
      break;
    case ShaderKind::Overlay:
      // _Col wins over _Color, and white is the last resort. The renderer's tint is left out here
      // and for the glow.
      program.Set(U::Color, props.Color(kCol, props.Color(kColor, Vec4(1.f))));
      program.Set(U::Alpha, props.Float(kAlpha, 1.f));
      program.Set(U::Rim, props.Float(kRim, 0.f));
      break;
    case ShaderKind::Glow:
      program.Set(U::Bound, props.Vector(kScreenBound, Vec4(0.f)));
      program.Set(U::GlowOffset, props.TextureOffset(kGlowTex));
      program.Set(U::Color, props.Color(kColor, Vec4(1.f)));
      program.Set(U::Alpha, props.Float(kAlpha, 1.f));
      break;
  }
  const GpuMesh& gpu = ctx.meshes.Get(item.mesh);
  glBindVertexArray(gpu.vao);
  glDrawArrays(GL_TRIANGLES, 0, gpu.vertexCount);
  ++ctx.stats.drawCalls;
}

void MeshPass::DrawOpaque(PassContext& ctx) {
  ctx.state.SetBlend(Blend::Off);
  ctx.state.SetDepthWrite(true);
  const Program* bound = nullptr;
  for (const Item& item : opaque_) DrawItem(ctx, item, bound);
}

// The silhouette goes first, tested against only what the rest of the world left in the depth
// buffer: it shows where that is nearer than the object. The object itself is drawn after it and
// covers the silhouette wherever it is in sight, so its parts never silhouette each other.
void MeshPass::DrawSilhouetted(PassContext& ctx) {
  if (silhouetted_.empty()) return;
  const Program& flat = ctx.programs.unlit;
  flat.Use();
  flat.Set(U::Alpha, 1.f);
  flat.Set(U::Fill, 1.f);
  flat.Set(U::NormalMatrix, glm::mat3(1.f));
  ctx.state.SetBlend(Blend::Alpha);
  ctx.state.SetDepthWrite(false);
  // Passes only where something nearer is already in the buffer. Depth writes are off, so the
  // buffer stays as the objects' own draws below need it.
  glDepthFunc(GL_GREATER);
  for (const Item& item : silhouetted_) {
    const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0.f;
    ctx.state.SetCull(GL_BACK, !mirrored);
    flat.Set(U::Color, item.silhouette->color);
    flat.Set(U::Model, item.model);
    const GpuMesh& gpu = ctx.meshes.Get(item.mesh);
    glBindVertexArray(gpu.vao);
    glDrawArrays(GL_TRIANGLES, 0, gpu.vertexCount);
    ++ctx.stats.drawCalls;
  }
  // Equal depth must pass again, since overlays redraw the same triangles at the same depth.
  glDepthFunc(GL_LEQUAL);
  ctx.state.SetBlend(Blend::Off);
  ctx.state.SetDepthWrite(true);
  const Program* bound = nullptr;
  for (const Item& item : silhouetted_) DrawItem(ctx, item, bound);
}

// An outline is each mesh grown by the outline's width on every side, drawn from inside (its
// front faces culled): only the rim that sticks out past the real mesh stays visible. All our
// shapes are convex and centred, so growing about the centre keeps the rim even.
void MeshPass::DrawOutlines(PassContext& ctx) {
  if (Outline::Enabled().empty()) return;
  ctx.state.SetBlend(Blend::Off);
  ctx.state.SetDepthWrite(true);
  const Program& program = ctx.programs.unlit;
  program.Use();
  program.Set(U::Alpha, 1.f);
  program.Set(U::Fill, 1.f);
  MeshCache& cache = MeshCache::Global();
  for (const Outline* outline : Outline::Enabled()) {
    program.Set(U::Color, outline->color);
    const std::vector<MeshRenderer*> renderers = outline->includeChildren
                                                     ? outline->object().GetComponentsInChildren<MeshRenderer>()
                                                     : outline->object().GetComponents<MeshRenderer>();
    for (const MeshRenderer* r : renderers) {
      if (!r->isActiveAndEnabled() || r->shape == MeshShape::Plane) continue;
      const Mat4 model = r->meshToWorldMatrix();
      const Vec3 extent{glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))};
      // The column lengths are the world size per axis of a mesh one unit across. Size 2 with
      // width 0.1 gives 1 + 0.2 / 2 = 1.1, so 2.2 in all and 0.1 more on each side. The floor
      // avoids dividing by zero on an axis scaled to nothing.
      const Vec3 grow = Vec3(1.f) + Vec3(2.f * outline->width) / glm::max(extent, Vec3(1e-4f));
      const Mat4 grown = glm::scale(model, grow);
      const bool mirrored = glm::determinant(glm::mat3(grown)) < 0.f;
      ctx.state.SetCull(GL_FRONT, !mirrored);
      program.Set(U::Model, grown);
      program.Set(U::NormalMatrix, glm::mat3(1.f));
      const GpuMesh& gpu = ctx.meshes.Get(cache.IndexOf(r->meshKey()));
      glBindVertexArray(gpu.vao);
      glDrawArrays(GL_TRIANGLES, 0, gpu.vertexCount);
      ++ctx.stats.drawCalls;
    }
  }
}

// Depth writes stay off so that see-through items do not hide one another. They are turned on
// again at the end because a depth clear obeys the same mask.
void MeshPass::DrawTransparent(PassContext& ctx) {
  if (transparent_.empty()) return;
  ctx.state.SetDepthWrite(false);
  const Program* bound = nullptr;
  for (const Item& item : transparent_) {
    ctx.state.SetBlend(ToBlend(item.material->EffectiveBlend()));
    DrawItem(ctx, item, bound);
  }
  ctx.state.SetDepthWrite(true);
}

}  // namespace engine::gl
