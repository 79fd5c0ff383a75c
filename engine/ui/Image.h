#pragma once
// An interface image: a sprite by name, tinted by a colour (four floats, 0..1) and filled by an amount (0..1).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Image : public Component {
 public:
  std::string sprite;
  Vec4 color{1.f};
  float fillAmount = 1.f;
};

}  // namespace engine
