#pragma once
// An interface text label: a string drawn in the interface font at a size (canvas units of line
// height), colour and alignment inside its element's rectangle. Lines break at '\n', and at the
// rectangle's width when wrapping is on.

#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 48.f;  // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = false;
  Vec4 outlineColor{0.f, 0.f, 0.f, 0.f};  // drawn behind the letters when its alpha is above 0

  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
