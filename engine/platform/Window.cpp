/*
 * Opens an SDL window with an OpenGL context, turns SDL events into application events and shows
 * or saves the drawn frames. Open builds everything in dependency order, video, window, context,
 * sizes, then the optional multisample target, and the destructor takes it down in reverse. While
 * that target exists it has to be resolved into the window before the back buffer is read or
 * swapped, and bound again afterwards for the next drawing. UpdateSizes is the one place where the
 * drawable size is refreshed and passed on to Screen.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/input/Screen.h"
#include "engine/platform/MultisampleTarget.h"
#include "engine/platform/PngFile.h"

namespace engine {

namespace {

// The requested size, scaled down evenly to fit the usable area of the first display (the desktop
// without task bars), so that a portrait phone screen shows whole on a landscape monitor.
void FitToDisplay(int& width, int& height) {
  SDL_Rect usable{};
  // Without a usable area the requested size stays as it is.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // The 1.0 prevents enlarging. A 1080x1920 request on a usable area of 1920x960 gives min(1,
  // 1.78, 0.5) = 0.5, so the window becomes 540x960. Both sizes must be at least 1 here, since
  // they are divisors; Open clamps them first.
  const double scale = std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
  width = std::max(1, static_cast<int>(std::floor(width * scale)));
  height = std::max(1, static_cast<int>(std::floor(height * scale)));
}

void SetContextAttributes() {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both. The reset drops values left by earlier use.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Mesa's CPU renderers name themselves so in GL_RENDERER ("llvmpipe (LLVM 15.0.6, 256 bits)").
bool SoftwareRenderer() {
  // Needs a current context; without a name the renderer counts as hardware.
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return false;
  const std::string_view name(renderer);
  return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

}  // namespace

// The window itself is a plain one; its frames are drawn multisampled into a target of their own
// (see MultisampleTarget), or straight into the window where the driver offers no such target.
WindowOpenResult Window::Open(const WindowConfig& config) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return {nullptr, WindowOpenStatus::NoDisplay, std::string("no display: ") + SDL_GetError()};
  int width = std::max(1, config.width);
  int height = std::max(1, config.height);
  FitToDisplay(width, height);

  // From here on every early return also runs ~Window, which releases whatever the members still
  // hold.
  std::unique_ptr<Window> w(new Window());
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SetContextAttributes();
  w->window_ =
      SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!w->window_) {
    // The text is copied before the clean-up, because later SDL calls may overwrite it.
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, WindowOpenStatus::WindowFailed, "cannot open a window: " + error};
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(w->window_);
    // With window_ and context_ both null, the destructor neither destroys the window again nor
    // quits the video subsystem a second time.
    w->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, WindowOpenStatus::NoGl33, "no OpenGL 3.3 core context: " + error};
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // epoxy reports the version as major * 10 + minor and needs the context to be current: 3.3 is
  // 33, and 21 would be printed as 2.1. The window and context are left to the destructor on this
  // path.
  if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
    const int version = epoxy_gl_version();
    return {nullptr, WindowOpenStatus::NoGl33,
            "no OpenGL 3.3 core context: the driver offers " + std::to_string(version / 10) + "." +
                std::to_string(version % 10)};
  }
  // The app paces its frames itself.
  SDL_GL_SetSwapInterval(0);
  // The multisample target below is created at the drawable size, so the sizes must be known
  // first.
  w->UpdateSizes();
  if (config.multisamples > 0 && (config.multisampleInSoftware || !SoftwareRenderer())) {
    auto target = std::make_unique<MultisampleTarget>(config.multisamples, w->drawableWidth_, w->drawableHeight_);
    // A target that is not ok is dropped; multisample_ stays null and samples() answers 1.
    if (target->ok()) w->multisample_ = std::move(target);
  }
  return {std::move(w), WindowOpenStatus::Opened, {}};
}

int Window::samples() const { return multisample_ ? multisample_->samples() : 1; }

Window::~Window() {
  // Released first, while the context still exists.
  multisample_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::UpdateSizes() {
  SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
  // At least one pixel each way keeps buffers and aspect ratios valid when SDL reports zero.
  drawableWidth_ = std::max(1, drawableWidth_);
  drawableHeight_ = std::max(1, drawableHeight_);
  Screen::SetSize(drawableWidth_, drawableHeight_);
}

Vec2 Window::pixelScale() const {
  return {static_cast<float>(drawableWidth_) / static_cast<float>(std::max(1, windowWidth_)),
          static_cast<float>(drawableHeight_) / static_cast<float>(std::max(1, windowHeight_))};
}

// Pause and resume are reported on changes only: a minimise followed by the background notice is
// one pause, and a restore of a window that was never minimised (un-maximising) is no resume.
int Window::PollEvents(const WindowHandlers& handlers) {
  auto report = [&](WindowEvent e) {
    if (handlers.onEvent) handlers.onEvent(e);
  };
  auto setPaused = [&](bool paused) {
    if (paused_ == paused) return;
    // Changed before the report, so a handler that asks paused() gets the new state.
    paused_ = paused;
    report(paused ? WindowEvent::Paused : WindowEvent::Resumed);
  };
  int count = 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    ++count;
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: report(WindowEvent::QuitRequested); break;
      case SDL_APP_WILLENTERBACKGROUND:
        // Reported before the pause so that handlers see the two in that order.
        report(WindowEvent::WillEnterBackground);
        setPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND: setPaused(false); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: report(WindowEvent::FocusGained); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: report(WindowEvent::FocusLost); break;
          case SDL_WINDOWEVENT_MINIMIZED: setPaused(true); break;
          case SDL_WINDOWEVENT_RESTORED: setPaused(false); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const int oldWidth = drawableWidth_;
            const int oldHeight = drawableHeight_;
            UpdateSizes();
            if (drawableWidth_ != oldWidth || drawableHeight_ != oldHeight) {
              // A target that cannot be resized is given up for the rest of the window's life, and
              // drawing goes straight to the window. This happens before the report, so handlers
              // find sizes and target settled.
              if (multisample_ && !multisample_->Resize(drawableWidth_, drawableHeight_)) multisample_.reset();
              report(WindowEvent::Resized);
            }
            break;
          }
          default: break;
        }
        break;
      default: break;
    }
    // Forwarded last: the receiver already sees the sizes and pause state this event led to.
    if (handlers.forward) handlers.forward(e);
  }
  return count;
}

void Window::ReadBackBuffer() {
  lastFrameWidth_ = drawableWidth_;
  lastFrameHeight_ = drawableHeight_;
  // Four bytes per pixel: 1080x1920 takes 8,294,400 bytes. The casts make the multiplication run
  // in size_t rather than int.
  lastFrame_.resize(static_cast<std::size_t>(lastFrameWidth_) * static_cast<std::size_t>(lastFrameHeight_) * 4);
  // Reads from the window's own framebuffer, so a multisampled frame must have been resolved there
  // already. Callers bind the target again afterwards.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, lastFrameWidth_, lastFrameHeight_, GL_RGBA, GL_UNSIGNED_BYTE, lastFrame_.data());
}

void Window::SetKeepLastFrame(bool keep) {
  keepLastFrame_ = keep;
  // Dropping the copy makes the next screenshot read the back buffer instead of an old frame.
  if (!keep) lastFrame_.clear();
}

void Window::Present() {
  if (multisample_) multisample_->ResolveToWindow();
  // Must come after the resolve, which puts the image into the back buffer, and before the swap,
  // after which the back buffer's contents are undefined.
  if (keepLastFrame_) ReadBackBuffer();
  SDL_GL_SwapWindow(window_);
  if (multisample_) multisample_->Bind();
}

ScreenshotResult Window::SaveScreenshot(const std::string& path) {
  // Empty means no frame has been kept, so the current drawing is resolved and read now.
  if (lastFrame_.empty()) {
    if (multisample_) multisample_->ResolveToWindow();
    ReadBackBuffer();
    if (multisample_) multisample_->Bind();
  }
  std::string error = WritePng(path, lastFrameWidth_, lastFrameHeight_, lastFrame_);
  // A one-time copy is discarded, or the next call would write the same image again. The width and
  // height remain for the message below.
  if (!keepLastFrame_) lastFrame_.clear();
  if (!error.empty()) return {ScreenshotStatus::CannotWrite, std::move(error)};
  return {ScreenshotStatus::Written,
          "wrote " + path + " (" + std::to_string(lastFrameWidth_) + "x" + std::to_string(lastFrameHeight_) + ")"};
}

}  // namespace engine
