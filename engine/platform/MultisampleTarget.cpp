/*
 * Keeps a multisampled framebuffer to draw into and blits its colour to the window. The
 * constructor makes the objects and Resize gives them storage. After ResolveToWindow the window's
 * framebuffer is bound, so Bind must precede the next frame's drawing.
 */
#include "engine/platform/MultisampleTarget.h"

#include <algorithm>

#include <epoxy/gl.h>

namespace engine {

// Colour and depth as the window's own buffers are (8 bits a channel, 24-bit depth), so that what
// is drawn is the same as in a multisampled window.
MultisampleTarget::MultisampleTarget(int samples, int width, int height) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // Asking for 8 where the driver allows 4 gives 4.
  samples_ = std::min(samples, static_cast<int>(most));
  if (samples_ <= 0) return;
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glGenRenderbuffers(1, &depth_);
  if (!Resize(width, height)) Release();
}

MultisampleTarget::~MultisampleTarget() { Release(); }

bool MultisampleTarget::Resize(int width, int height) {
  if (!framebuffer_) return false;
  // Storage of zero size would leave the framebuffer incomplete, so 0 becomes 1.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width_, height_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width_, height_);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // On success the target stays bound for drawing.
  if (!complete) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete;
}

void MultisampleTarget::ResolveToWindow() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Multisampled blits cannot scale, so both rectangles match; depth is not copied.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void MultisampleTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void MultisampleTarget::Release() {
  if (!framebuffer_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
  // Zero makes ok() false and lets the destructor's Release return early after a failed Resize in
  // the constructor.
  framebuffer_ = colour_ = depth_ = 0;
}

}  // namespace engine
