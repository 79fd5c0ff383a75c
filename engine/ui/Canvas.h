#pragma once
// The root of an interface drawn in screen space over the world. Its layout is made for a
// reference resolution and scaled to the screen: the scale blends (in log space) between matching
// the width and matching the height, so 1080 × 1920 content fits 540 × 960 at half size.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1080.f, 1920.f};  // pixels the layout is made for
  float matchWidthOrHeight = 0.5f;           // 0: scale by width, 1: by height, between: both
  bool scaleWithScreenSize = true;           // false: one canvas unit is one pixel
  int sortingOrder = 0;                      // canvases draw in ascending order (ties: enable order)

  // Pixels per canvas unit on the current screen.
  float scaleFactor() const;
  // A canvas with no canvas above it in the hierarchy.
  bool isRootCanvas() const;

  // Whether the pointer is over a control (a raycast-target image or a button) of any canvas.
  static bool IsPointerOverControl();

  // Enabled root and nested canvases, in enable order.
  static const std::vector<Canvas*>& enabledCanvases();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
