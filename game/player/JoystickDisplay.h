#pragma once
// Draws the floating joystick: a ring at the centre and a knob at the finger (kept within the
// maximum radius), shown while a joystick touch is in progress. Sits on a screen-covering element.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class InputProvider;

class JoystickDisplay : public engine::Component {
 public:
  engine::Ref<InputProvider> inputProvider;
  engine::Ref<engine::RectTransform> background;  // the ring, a child anchored at this element's centre
  engine::Ref<engine::RectTransform> handle;      // the knob, a child anchored at this element's centre

 protected:
  void LateUpdate() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
