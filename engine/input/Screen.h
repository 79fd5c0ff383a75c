#pragma once
// The screen (window or virtual headless screen): size in pixels, origin bottom left, +y up.

namespace engine {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float aspect() { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.f; }
  // Set by the window when it opens or resizes, or by a headless run from its virtual size.
  static void SetSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
  }

 private:
  static inline int width_ = 1080;
  static inline int height_ = 1920;
};

}  // namespace engine
