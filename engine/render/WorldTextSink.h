#pragma once
// Where the renderer hands world-space texts, projected to the screen, for the interface layer to
// draw over the world. The interface layer implements it and installs itself as Current.

#include <span>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct WorldText {
  std::string text;
  Vec2 position;        // screen pixels of the text's anchor point, origin bottom left, +y up
  float pixelHeight;    // height of a line, screen pixels
  Vec4 color;           // RGBA, 0..1
  Vec2 pivot{0.5f};     // which point of the text's box sits at position (0..1, from bottom left)
  float depth;          // distance in front of the camera, world units
  Vec4 outline{0.f};    // RGBA of a thin outline around the letters; alpha 0: none
};

class WorldTextSink {
 public:
  virtual ~WorldTextSink() = default;
  // The texts of this frame, far to near; replaces the previous frame's (an empty span: none).
  virtual void SubmitWorldTexts(std::span<const WorldText> texts) = 0;

  static WorldTextSink* Current() { return current_; }
  static void SetCurrent(WorldTextSink* sink) { current_ = sink; }

 private:
  static inline WorldTextSink* current_ = nullptr;
};

}  // namespace engine
