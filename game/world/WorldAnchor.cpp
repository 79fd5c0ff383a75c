#include "game/world/WorldAnchor.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A point behind the camera would be mirrored onto the screen; the rectangle then stays where it
// was last seen.
void WorldAnchor::LateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  engine::RectTransform* rect = object().GetComponent<engine::RectTransform>();
  const engine::Object* followed = target.get();
  if (!camera || !rect || !followed) return;
  const engine::Vec3 screen = camera->WorldToScreenPoint(followed->transform().position() + offset);
  if (screen.z <= 0.f) return;
  rect->SetScreenPosition({screen.x, screen.y});
}

void WorldAnchor::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<WorldAnchor>("WorldAnchor").Fields("target", &WorldAnchor::target, "offset", &WorldAnchor::offset);
}

}  // namespace game
