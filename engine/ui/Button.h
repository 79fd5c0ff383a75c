#pragma once
// A button: a press that starts and ends on it clicks it (the pointer may leave and come back in
// between). A click calls onClick's wired targets, then its code handlers. The target graphic is
// tinted while pressed and while not interactable.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/WiredEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  WiredEvent<> onClick;
  Ref<Graphic> targetGraphic;  // found on the same object when empty
  Vec4 normalColor{1.f};
  Vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Whether a press began on this button and has not ended.
  bool isPressed() const { return pressed_; }
  // Clicks the button now (as a finished press would); nothing when not interactable.
  void Click();

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  friend class CanvasSystem;
  void SetPressed(bool pressed) { pressed_ = pressed; }
  Vec4 StateColor() const;

  bool pressed_ = false;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
