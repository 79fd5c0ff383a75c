#pragma once
// An interface image: a sprite by name (from the generated sprite library; "" is a plain
// rectangle), tinted by a colour (four floats, 0..1) and filled by an amount (0..1) in one of four ways.

#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageFillMethod { None, Horizontal, Vertical, Radial360 };

// Where a fill starts: Horizontal Left/Right, Vertical Bottom/Top, Radial360 Bottom/Right/Top/Left.
namespace fill_origin {
inline constexpr int kLeft = 0, kRight = 1;
inline constexpr int kBottom = 0, kTop = 1;
inline constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;
}  // namespace fill_origin

class Image : public Graphic {
 public:
  std::string sprite;
  float fillAmount = 1.f;  // 0..1; values outside are clamped when drawn
  ImageFillMethod fillMethod = ImageFillMethod::None;
  int fillOrigin = 0;          // see fill_origin
  bool fillClockwise = true;   // radial fills only
  bool preserveAspect = false;  // the sprite keeps its shape inside the rectangle

  // Sets fillAmount, clamped to 0..1 (NaN reads as 0).
  void SetFillAmount(float amount);
  // fillAmount as drawing uses it: clamped to 0..1.
  float clampedFillAmount() const;

  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
