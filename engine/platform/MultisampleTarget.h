#pragma once
// The multisampled picture a window's frame is drawn into, resolved into the window's own
// (single-sampled) back buffer before it is shown. Drawing the edges smooth this way costs the
// same per frame as a multisampled window, but the window itself opens as a plain one, which the
// drivers make much faster than one with a multisampled visual.
//
// Needs a current OpenGL 3.3 context; while made, it is the framebuffer drawing goes to.

namespace engine {

class MultisampleTarget {
 public:
  // Empty (ok() false) when the driver offers no such target at that size: draw to the window then.
  MultisampleTarget(int samples, int width, int height);
  ~MultisampleTarget();
  MultisampleTarget(const MultisampleTarget&) = delete;
  MultisampleTarget& operator=(const MultisampleTarget&) = delete;

  bool ok() const { return framebuffer_ != 0; }
  int samples() const { return samples_; }
  // New storage for a new drawable size (the picture is lost); false when none can be had.
  bool Resize(int width, int height);
  // Resolves the picture into the window's back buffer and leaves the window's framebuffer bound
  // for reading; Bind makes the target the drawing framebuffer again.
  void ResolveToWindow() const;
  void Bind() const;

 private:
  void Release();

  int samples_ = 0;
  int width_ = 0;
  int height_ = 0;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
};

}  // namespace engine
