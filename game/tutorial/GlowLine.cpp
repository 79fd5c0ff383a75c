/*
 * Draws a copied glow material over the object's renderers and animates it in a timed sequence.
 * Awake gathers the renderers and the copy, enabling and disabling add and remove the overlay, and
 * Glow starts a sweep that moves the texture inside a screen rectangle. A zero rectangle is the
 * resting state, in which no glow shows.
 */
#include "game/tutorial/GlowLine.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

void GlowLine::Awake() {
  renderers.clear();
  if (IncludeChildren) {
    for (engine::MeshRenderer* r : object().GetComponentsInChildren<engine::MeshRenderer>(true)) renderers.emplace_back(r);
  } else if (engine::MeshRenderer* own = object().GetComponent<engine::MeshRenderer>()) {
    renderers.emplace_back(own);
  }
  // Copied so that the sweep's values don't change the shared material; without the material every
  // later step is skipped.
  if (const engine::Material* shared = engine::Material::Load(kMaterialPath)) glowmat_ = shared->Copy();
  if (glowmat_) glowmat_->SetVector(kScreenBound, engine::Vec4(0.f));
}

void GlowLine::OnEnable() {
  if (!glowmat_) return;
  for (const auto& r : renderers)
    if (r) r->AddOverlay(*glowmat_);
}

void GlowLine::OnDisable() {
  if (!glowmat_) return;
  for (const auto& r : renderers)
    if (r) r->RemoveOverlay(*glowmat_);
}

void GlowLine::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Space)) Glow();
}

void GlowLine::Glow() {
  // Sweep reads the first renderer without checking it, so it is checked here.
  if (glowmat_ && !renderers.empty() && renderers.front()) StartSequence(Sweep());
}

// The bounds are taken once, from the first renderer; the rectangle is projected anew each frame
// because the camera may move. Values are written at the end of the frame, for the next drawing.
engine::Sequence GlowLine::Sweep() {
  const engine::MeshBounds bounds = renderers.front()->worldBounds();
  const engine::Vec2 start{1.f, -1.f};
  const engine::Vec2 end{-1.f, 1.f};
  float t = 0.f;
  while (t < Duration) {
    // Capping at Duration makes the last pass use exactly k = 1 before the loop ends.
    t = std::min(t + runtime().time().deltaTime(), Duration);
    const float k = engine::Clamp01(t / Duration);
    glowmat_->SetVector(kScreenBound, ScreenBound(bounds));
    // The offset runs from (1, -1) to (-1, 1): k = 0.25 gives (0.5, -0.5) and k = 0.5 gives (0,
    // 0).
    glowmat_->SetTextureOffset(kGlowTex, start + (end - start) * k);
    co_await engine::EndOfFrame{};
  }
  glowmat_->SetVector(kScreenBound, engine::Vec4(0.f));
}

// The viewport rectangle around the eight corners of the bounds; zero (no glow) without a camera.
engine::Vec4 GlowLine::ScreenBound(const engine::MeshBounds& bounds) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return engine::Vec4(0.f);
  engine::Vec2 lo{0.f}, hi{0.f};
  for (int i = 0; i < 8; ++i) {
    // The three bits of i pick min or max per axis: i = 5 takes max x, min y and max z.
    const engine::Vec3 corner{(i & 1) ? bounds.max.x : bounds.min.x, (i & 2) ? bounds.max.y : bounds.min.y,
                              (i & 4) ? bounds.max.z : bounds.min.z};
    const engine::Vec3 v = camera->WorldToViewportPoint(corner);
    const engine::Vec2 p{v.x, v.y};
    // The first corner seeds both limits; starting from zero would stretch the rectangle to the
    // viewport's origin.
    lo = i == 0 ? p : glm::min(lo, p);
    hi = i == 0 ? p : glm::max(hi, p);
  }
  return {lo.x, hi.x, lo.y, hi.y};
}

void GlowLine::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<GlowLine>("GlowLine")
      .Fields("IncludeChildren", &GlowLine::IncludeChildren, "Duration", &GlowLine::Duration)
      .Operation("Glow", &GlowLine::Glow);
}

}  // namespace game
