#include "game/world/WorldImage.h"

#include <glm/geometric.hpp>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"

namespace game {

void WorldImage::Awake() {
  if (!image) image = object().GetComponent<engine::Image>();
}

// The world's sprites draw only plain shapes, while signs and countdowns over resources need the
// interface's pictures; the overlay draws those at a screen point, so the world size is turned into
// pixels through how far one unit at the object's place reaches on the screen.
void WorldImage::LateUpdate() {
  engine::Overlay* overlay = engine::Overlay::Current();
  const engine::Camera* camera = engine::Camera::main();
  const engine::Image* shown = image.get();
  if (!overlay || !camera || !shown || !shown->enabled()) return;

  const engine::Vec3 where = transform().position();
  const engine::Vec3 scale = transform().lossyScale();
  const engine::Vec2 worldSize{size.x * scale.x, size.y * scale.y};
  if (worldSize.x <= 0.f || worldSize.y <= 0.f) return;
  const engine::Vec3 a = camera->WorldToScreenPoint(where);
  const engine::Vec3 b = camera->WorldToScreenPoint(where + camera->transform().up());
  if (a.z <= 0.f) return;
  const float pixelsPerUnit = glm::length(engine::Vec2(b.x - a.x, b.y - a.y));
  const engine::Vec2 pixels = worldSize * pixelsPerUnit;

  if (shown->fillMethod != engine::ImageFillMethod::None) {
    engine::OverlayBar bar;
    bar.pixelSize = pixels;
    bar.fill = shown->clampedFillAmount();
    bar.fillColor = shown->color;
    overlay->BarAt(*camera, where, bar);
    return;
  }
  engine::OverlayIcon icon;
  icon.sprite = shown->sprite;
  icon.pixelSize = pixels;
  icon.color = shown->color;
  overlay->IconAt(*camera, where, icon);
}

void WorldImage::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<WorldImage>("WorldImage").Field("image", &WorldImage::image).Field("size", &WorldImage::size);
}

}  // namespace game
