#pragma once
// The canvases as a frame service: at the start of each frame (after input) it lays out every root
// canvas and sends the pointer to the controls (presses, button clicks, "the press is the
// interface's"); after drawing it drops the overlay's commands. It draws nothing itself: a headless
// run uses it alone, a window run adds the interface layer that draws.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Button;
class Canvas;
class HorizontalOrVerticalLayoutGroup;
class Object;

// One active object of a canvas as the walk meets it, in drawing order.
struct UiElement {
  Object* object = nullptr;
  const Canvas* canvas = nullptr;  // the root canvas
  RectSpace space;                 // the element's rectangle and its way to the screen
  float alpha = 1.f;               // the canvas groups' alpha above and on it
  bool interactable = true;        // every canvas group above and on it is interactable
  bool blocksRaycasts = true;      // every canvas group above and on it blocks raycasts
};

// The topmost control at a screen point.
struct UiHit {
  Object* object = nullptr;   // the raycast target that was hit
  Button* button = nullptr;   // the button that takes a press there (the target or one above it)
  bool interactable = false;  // its canvas groups let it click
  explicit operator bool() const { return object != nullptr; }
};

class CanvasSystem final : public FrameService {
 public:
  explicit CanvasSystem(Runtime& runtime);
  ~CanvasSystem() override;
  CanvasSystem(const CanvasSystem&) = delete;
  CanvasSystem& operator=(const CanvasSystem&) = delete;

  static CanvasSystem* Current();

  Overlay& overlay() { return overlay_; }

  // Lays out the enabled layout groups under enabled root canvases, parents before children.
  void UpdateLayout();
  // Visits the active objects of the enabled root canvases, canvases in sorting order, each depth first.
  void ForEachElement(const std::function<void(const UiElement&)>& visit) const;
  // The topmost enabled raycast target (a graphic that is one, or a button) at a screen point.
  UiHit Raycast(Vec2 screen) const;
  // Whether the pointer is over a control now.
  bool IsPointerOverControl() const;

  void BeginFrame() override;
  void Draw() override;
  void EndFrame() override;

 private:
  void SendPointer();

  Runtime& runtime_;
  Overlay overlay_;
  Ref<Button> pressed_;  // the button the current press began on
  struct DepthAndGroup {
    std::size_t depth;
    HorizontalOrVerticalLayoutGroup* group;
  };
  std::vector<DepthAndGroup> layoutOrder_;  // reused by each layout
  CanvasSystem* previous_ = nullptr;
};

}  // namespace engine
