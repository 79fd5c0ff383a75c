#include "game/tutorial/PointerPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ClassRegistry.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace game {

void PointerPanel::PointerPopUp(engine::Transform* target) {
  PointerPanel* panel = instance.get();
  if (!panel) return;
  if (panel->pointer) panel->pointer->object().SetActive(true);
  panel->currentTransform.Reset(target ? &target->object() : nullptr);
  panel->UpdatePoisition = true;
}

void PointerPanel::PointerPopDown() {
  PointerPanel* panel = instance.get();
  if (!panel) return;
  panel->UpdatePoisition = false;
  panel->currentTransform.Reset();
  if (panel->pointer) panel->pointer->object().SetActive(false);
}

engine::Vec2 PointerPanel::PositionClamper(engine::Vec2 position) const {
  if (!pointerArea) return position;
  const engine::Vec2 half = pointerArea->size() * 0.5f;
  return {std::clamp(position.x, -half.x, half.x), std::clamp(position.y, -half.y, half.y)};
}

void PointerPanel::Awake() { instance.Reset(this); }

void PointerPanel::OnDestroy() {
  GameUIPanel::OnDestroy();
  if (instance.get() == this) instance.Reset();
}

// After the frame update, so that the pointer uses the camera where it stands this frame. A target
// that has gone is no longer followed and the pointer stays where it was.
void PointerPanel::LateUpdate() {
  if (!UpdatePoisition || !currentTransform || !pointer) return;
  Follow(currentTransform->transform().position());
}

// The interface is drawn in screen space, so the target's viewport point maps straight to screen
// pixels. A point behind the camera projects mirrored; negating it sends the pointer off the far
// side of the screen, where the clamp puts it on the edge of the area nearest the target.
void PointerPanel::Follow(engine::Vec3 target) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vec3 viewport = camera->WorldToViewportPoint(target);
  const float s = viewport.z >= 0.f ? 1.f : -1.f;
  const engine::Vec2 screen{s * viewport.x * static_cast<float>(engine::Screen::width()),
                            s * viewport.y * static_cast<float>(engine::Screen::height())};
  pointer->SetScreenPosition(screen);
  const engine::Vec2 clamped = PositionClamper(pointer->anchoredPosition);
  pointer->anchoredPosition = clamped;

  // The pointer's up axis points from where it sits toward the panel's centre, in the screen plane.
  const engine::RectSpace panelSpace = engine::ui_detail::SpaceOf(object());
  const engine::Vec2 centre = engine::ui_detail::Apply(panelSpace.toScreen, engine::Vec2(0.f));
  const engine::Vec2 way = centre - pointer->screenPosition();
  if (glm::length(way) > 1e-4f) {
    const float degrees = glm::degrees(std::atan2(-way.x, way.y));
    pointer->transform().SetRotation(engine::AngleAxis(degrees, engine::kForward));
  }
  if (PointerGraphics) PointerGraphics->transform().SetRotation(engine::kIdentity);

  const engine::Vec3 from = player ? player->position() : engine::Vec3(0.f);
  const engine::Vec3 goal = target + offset;
  const bool far = std::abs(from.x - goal.x) > limitDistance.x || std::abs(from.z - goal.z) > limitDistance.y;
  pointer->object().SetActive(far);
}

void PointerPanel::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PointerPanel>("PointerPanel")
      .Base<GameUIPanel>()
      .Fields("player", &PointerPanel::player, "pointerArea", &PointerPanel::pointerArea, "pointer",
              &PointerPanel::pointer, "PointerGraphics", &PointerPanel::PointerGraphics, "limitDistance",
              &PointerPanel::limitDistance, "offset", &PointerPanel::offset)
      .Operation("PointerPopDown", [](PointerPanel&) { PointerPanel::PointerPopDown(); });
}

}  // namespace game
