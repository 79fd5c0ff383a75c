/*
 * Queues drawing commands and turns world points into screen points for them. The world variants
 * project first, then hand the command to the plain ones. Overlays nest: each remembers the
 * current overlay and text sink it replaced.
 */
#include "engine/ui/Overlay.h"

#include <cmath>
#include <optional>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
Overlay* gCurrent = nullptr;

// A point in front of the camera, in screen pixels; empty behind it.
std::optional<Vec2> Project(const Camera& camera, Vec3 world) {
  const Vec3 screen = camera.WorldToScreenPoint(world);
  // Points at zero depth are refused too.
  if (screen.z <= 0.f) return std::nullopt;
  return Vec2(screen);
}
}  // namespace

Overlay::Overlay() : previous_(gCurrent), previousSink_(WorldTextSink::Current()) {
  gCurrent = this;
  WorldTextSink::SetCurrent(this);
}

Overlay::~Overlay() {
  // Each slot is restored only while this overlay still holds it, so a newer one stays in place.
  if (gCurrent == this) gCurrent = previous_;
  if (WorldTextSink::Current() == this) WorldTextSink::SetCurrent(previousSink_);
}

Overlay* Overlay::Current() { return gCurrent; }

// Geometric mean of the two ratios: at 2160 by 1920 they are 2 and 1, giving about 1.41.
float Overlay::ReferenceScale() {
  const float byWidth = std::log2(static_cast<float>(Screen::width()) / 1080.f);
  const float byHeight = std::log2(static_cast<float>(Screen::height()) / 1920.f);
  return std::exp2((byWidth + byHeight) * 0.5f);
}

bool Overlay::TextAt(const Camera& camera, Vec3 world, OverlayText text) {
  const auto p = Project(camera, world);
  if (!p) return false;
  text.position = *p;
  Text(std::move(text));
  return true;
}

bool Overlay::IconAt(const Camera& camera, Vec3 world, OverlayIcon icon) {
  const auto p = Project(camera, world);
  if (!p) return false;
  icon.position = *p;
  Icon(std::move(icon));
  return true;
}

bool Overlay::BarAt(const Camera& camera, Vec3 world, OverlayBar bar) {
  const auto p = Project(camera, world);
  if (!p) return false;
  bar.position = *p;
  Bar(bar);
  return true;
}

// Replaces the previous texts and copies the new ones.
void Overlay::SubmitWorldTexts(std::span<const WorldText> texts) { worldTexts_.assign(texts.begin(), texts.end()); }

}  // namespace engine
