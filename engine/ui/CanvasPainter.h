#pragma once
// Draws the canvases and the overlay into a Dear ImGui draw list. Each picture and text is drawn in
// its element's own space first, then clipped by the image's fill and carried to the screen by the
// element's rotation and scale, so fills and turns work for everything alike.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/RectTransform.h"

struct ImDrawList;
struct ImFont;

namespace engine {

class CanvasSystem;
class Overlay;
class Image;
class Text;
struct UiElement;

// From screen pixels (origin bottom left, +y up) to draw-list coordinates (origin top left, y down).
struct ScreenMapping {
  Vec2 scale{1.f};          // draw units per screen pixel
  float screenHeight = 0.f;  // pixels
  Mat3 matrix() const;
};

class CanvasPainter {
 public:
  // font: the interface font (the draw list's current font when null). Needs a live ImGui context.
  explicit CanvasPainter(ImFont* font);
  ~CanvasPainter();
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

  void DrawCanvases(const CanvasSystem& canvases, ImDrawList& target, const ScreenMapping& mapping);
  void DrawOverlay(const Overlay& overlay, ImDrawList& target, const ScreenMapping& mapping);

 private:
  void DrawImage(const Image& image, const UiElement& element, ImDrawList& target, const Mat3& toDraw);
  void DrawText(const Text& text, const UiElement& element, ImDrawList& target, const Mat3& toDraw);
  // Starts drawing into the scratch list.
  ImDrawList& BeginScratch();
  // Moves the scratch triangles (drawn in a box of boxPixels, y down) into the target: the box maps
  // onto localBox of the element's space, the fill clips, toDraw carries them, alpha fades them.
  void EmitScratch(ImDrawList& target, const Rect& localBox, float boxScale, const FillRegion& fill,
                   const Mat3& toDraw, float alpha);

  ImFont* font_;
  std::unique_ptr<ImDrawList> scratch_;
  std::vector<UiVertex> triangles_;
  std::vector<UiVertex> clipped_;
};

}  // namespace engine
