#pragma once
// Something a canvas draws in its element's rectangle (images, texts): a colour (four floats, 0..1)
// and whether it catches the pointer.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic : public Component {
 public:
  Vec4 color{1.f};
  bool raycastTarget = true;  // presses on it are the interface's, not the world's

  // The colour a button lays over this graphic for its state (pressed, disabled); white otherwise.
  Vec4 stateTint() const { return stateTint_; }
  void SetStateTint(Vec4 tint) { stateTint_ = tint; }

 private:
  Vec4 stateTint_{1.f};

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
