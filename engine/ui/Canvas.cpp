#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

namespace {
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

// Blending the two scales in log space keeps the result fair: halving the width and doubling the
// height at a match of 0.5 leaves the scale at 1, where a plain average would enlarge it.
float Canvas::scaleFactor() const {
  if (!scaleWithScreenSize || referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
  const float byWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
  const float byHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

bool Canvas::isRootCanvas() const {
  for (const Object* o = object().parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

bool Canvas::IsPointerOverControl() {
  const CanvasSystem* system = CanvasSystem::Current();
  return system && system->IsPointerOverControl();
}

const std::vector<Canvas*>& Canvas::enabledCanvases() { return Enabled(); }

void Canvas::OnEnable() {
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

void Canvas::RegisterClass(ClassRegistry& registry) {
  registry.Register<Canvas>("Canvas").Fields("referenceResolution", &Canvas::referenceResolution, "matchWidthOrHeight",
                                             &Canvas::matchWidthOrHeight, "scaleWithScreenSize",
                                             &Canvas::scaleWithScreenSize, "sortingOrder", &Canvas::sortingOrder);
}

}  // namespace engine
