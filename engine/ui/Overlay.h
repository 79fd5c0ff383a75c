#pragma once
// Immediate-mode drawing over the world, under the canvas: texts, icons and bars at screen points
// (pixels, origin bottom left, +y up), asked for anew every frame (health bars, floating numbers,
// markers). It also takes the renderer's world-space texts. Headless runs keep the commands for the
// frame (tests can read them) and draw nothing.

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/WorldTextSink.h"

namespace engine {

class Camera;

struct OverlayText {
  std::string text;
  Vec2 position{0.f};     // pixels
  float pixelHeight = 32.f;  // line height, pixels
  Vec4 color{1.f};
  Vec2 pivot{0.5f};       // which point of the text's box sits at position (0..1, from bottom left)
  Vec4 outlineColor{0.f, 0.f, 0.f, 0.f};  // none while its alpha is 0
};

struct OverlayIcon {
  std::string sprite;     // a sprite library name
  Vec2 position{0.f};     // centre, pixels
  Vec2 pixelSize{48.f};
  Vec4 color{1.f};
  float rotation = 0.f;   // degrees, counter-clockwise
};

struct OverlayBar {
  Vec2 position{0.f};     // centre, pixels
  Vec2 pixelSize{80.f, 10.f};
  float fill = 1.f;       // 0..1 from the left (clamped)
  Vec4 fillColor{0.2f, 0.85f, 0.3f, 1.f};
  Vec4 backColor{0.f, 0.f, 0.f, 0.6f};
};

using OverlayCommand = std::variant<OverlayText, OverlayIcon, OverlayBar>;

class Overlay final : public WorldTextSink {
 public:
  // Installs itself as the current overlay and as the renderer's world-text sink.
  Overlay();
  ~Overlay() override;
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;

  static Overlay* Current();
  // Pixels per pixel of the 1080 × 1920 reference screen, the way a canvas scales, for sizes that
  // should grow and shrink with the screen.
  static float ReferenceScale();

  void Text(OverlayText text) { commands_.emplace_back(std::move(text)); }
  void Icon(OverlayIcon icon) { commands_.emplace_back(std::move(icon)); }
  void Bar(OverlayBar bar) { commands_.emplace_back(bar); }
  // The same at a world point seen through a camera; false (and nothing drawn) behind the camera.
  bool TextAt(const Camera& camera, Vec3 world, OverlayText text);
  bool IconAt(const Camera& camera, Vec3 world, OverlayIcon icon);
  bool BarAt(const Camera& camera, Vec3 world, OverlayBar bar);

  std::span<const OverlayCommand> commands() const { return commands_; }
  std::span<const WorldText> worldTexts() const { return worldTexts_; }
  // Drops this frame's commands (the world texts stay until the renderer replaces them).
  void Clear() { commands_.clear(); }

  void SubmitWorldTexts(std::span<const WorldText> texts) override;

 private:
  std::vector<OverlayCommand> commands_;
  std::vector<WorldText> worldTexts_;
  Overlay* previous_ = nullptr;
  WorldTextSink* previousSink_ = nullptr;
};

}  // namespace engine
