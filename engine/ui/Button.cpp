/*
 * Shows a button's state as a tint on its graphic, renewed in each LateUpdate from the flag that
 * CanvasSystem sets, and passes clicks on to onClick.
 */
#include "engine/ui/Button.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  onClick.Invoke();
}

void Button::Awake() {
  if (!targetGraphic) targetGraphic.Reset(object().GetComponent<Graphic>());
}

void Button::OnDisable() {
  // Without this the flag would outlive the disabling and the graphic keep its last tint; white is
  // neutral because the painter multiplies by it.
  pressed_ = false;
  if (Graphic* g = targetGraphic.get()) g->SetStateTint(Vec4(1.f));
}

void Button::LateUpdate() {
  if (Graphic* g = targetGraphic.get()) g->SetStateTint(StateColor());
}

Vec4 Button::StateColor() const {
  // Not interactable wins over pressed.
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void Button::RegisterClass(ClassRegistry& registry) {
  registry.Register<Button>("Button")
      .Fields("interactable", &Button::interactable, "onClick", &Button::onClick, "targetGraphic",
              &Button::targetGraphic, "normalColor", &Button::normalColor, "pressedColor", &Button::pressedColor,
              "disabledColor", &Button::disabledColor)
      .Operation("Click", &Button::Click);
}

}  // namespace engine
