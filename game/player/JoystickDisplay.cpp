#include "game/player/JoystickDisplay.h"

#include <optional>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/player/InputProvider.h"

namespace game {

namespace {

// Screen pixels as a position relative to the centre of `area` (the children's anchor point).
std::optional<engine::Vec2> OnArea(const engine::RectTransform& area, engine::Vec3 pixels) {
  const std::optional<engine::Vec2> local =
      engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, {pixels.x, pixels.y});
  if (!local) return std::nullopt;
  const engine::Vec2 fromPivotToCentre = (engine::Vec2(0.5f) - area.pivot) * area.rect().size();
  return *local - fromPivotToCentre;
}

void Show(engine::RectTransform* part, bool shown, std::optional<engine::Vec2> at) {
  if (part == nullptr) return;
  if (part->object().activeSelf() != shown) part->object().SetActive(shown);
  if (shown && at) part->anchoredPosition = *at;
}

}  // namespace

// Placed in LateUpdate so that it shows this frame's manager state. The knob is drawn no farther out
// than the maximum radius, which is where the drag strength stops growing.
void JoystickDisplay::LateUpdate() {
  InputManager* manager = inputProvider ? inputProvider->inputManager() : nullptr;
  auto* area = object().GetComponent<engine::RectTransform>();
  const bool shown = manager != nullptr && area != nullptr && manager->_isTouching;
  std::optional<engine::Vec2> centre;
  std::optional<engine::Vec2> knob;
  if (shown) {
    engine::Vec3 offset = manager->HandlePos - manager->CenterPos;
    const float length = glm::length(offset);
    if (length > manager->_maxDragRadius && length > 0.f) offset *= manager->_maxDragRadius / length;
    centre = OnArea(*area, manager->CenterPos);
    knob = OnArea(*area, manager->CenterPos + offset);
  }
  Show(background.get(), shown, centre);
  Show(handle.get(), shown, knob);
}

void JoystickDisplay::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<JoystickDisplay>("JoystickDisplay")
      .Fields("inputProvider", &JoystickDisplay::inputProvider, "background", &JoystickDisplay::background, "handle",
              &JoystickDisplay::handle);
}

}  // namespace game
