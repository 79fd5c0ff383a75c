#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context (through libepoxy), high-DPI aware,
// resizable, portrait by default. It pumps the platform's events, reports the application events
// (focus, pause and resume, background, resize, quit), keeps the screen size at the drawable size
// in pixels, presents frames and writes screenshots.
//
// Each frame: PollEvents(handlers) → the runtime's frame (its services draw) → Present().

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class MultisampleTarget;

struct WindowConfig {
  std::string title = "Harvest Legion";
  // The requested size in window units; scaled down, keeping its aspect, to fit the display's
  // usable area.
  int width = 1080;
  int height = 1920;
  // Multisampling of the frames (0: none); they are drawn without it where it is not offered.
  int multisamples = 4;
  // Software OpenGL (Mesa's llvmpipe or softpipe) draws every sample on the CPU, and its first
  // multisampled frame compiles extra shaders: there frames are drawn without multisampling
  // unless this asks for it.
  bool multisampleInSoftware = false;
};

enum class WindowOpenStatus {
  Opened,
  NoDisplay,    // SDL's video could not start (no display, no driver)
  NoGl33,       // no OpenGL 3.3 core context is offered
  WindowFailed, // the window itself could not be made
};

struct WindowOpenResult;

enum class WindowEvent {
  FocusGained,
  FocusLost,
  Paused,               // minimised or sent to the background (reported once until resumed)
  Resumed,              // restored or back in the foreground
  WillEnterBackground,  // the platform's notice, before Paused: commit what must be kept
  Resized,              // the screen size has changed already
  QuitRequested,        // the window was closed or the platform is ending the app
};

struct WindowHandlers {
  std::function<void(WindowEvent)> onEvent;
  // Every SDL event, for the input and interface layers.
  std::function<void(const SDL_Event&)> forward;
};

enum class ScreenshotStatus { Written, CannotWrite };
struct ScreenshotResult {
  ScreenshotStatus status;
  std::string message;  // one line: what was written, or why not
};

class Window {
 public:
  static WindowOpenResult Open(const WindowConfig& config = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Pumps every pending event: application events to handlers.onEvent, all events to forward.
  // Returns the number of events pumped.
  int PollEvents(const WindowHandlers& handlers);
  // Shows the frame drawn since the last Present (keeping a copy first when asked to).
  void Present();
  // Keeps a copy of every frame just before it is shown, so that a screenshot of the last frame
  // can be taken after it was presented (a read-back per frame: only when a screenshot is wanted).
  void SetKeepLastFrame(bool keep);
  // Writes a PNG of the kept copy of the last frame shown, or, without one, of the back buffer as
  // drawn so far (call it after drawing and before Present).
  ScreenshotResult SaveScreenshot(const std::string& path);

  // Samples per pixel of the frames: 1 when they are not multisampled.
  int samples() const;
  // Drawable size in pixels (what the screen size is set to), window size in window units.
  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }
  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }
  // Drawable pixels per window unit (2 on a typical high-DPI display).
  Vec2 pixelScale() const;
  bool paused() const { return paused_; }

  SDL_Window* sdlWindow() const { return window_; }
  void* glContext() const { return context_; }

 private:
  Window() = default;
  void UpdateSizes();
  void ReadBackBuffer();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<MultisampleTarget> multisample_;  // what frames are drawn into, when offered
  int drawableWidth_ = 1;
  int drawableHeight_ = 1;
  int windowWidth_ = 1;
  int windowHeight_ = 1;
  bool paused_ = false;
  bool keepLastFrame_ = false;
  std::vector<unsigned char> lastFrame_;  // RGBA rows, bottom row first
  int lastFrameWidth_ = 0;
  int lastFrameHeight_ = 0;
};

struct WindowOpenResult {
  std::unique_ptr<Window> window;
  WindowOpenStatus status = WindowOpenStatus::Opened;
  std::string message;  // one line: the reason the window did not open
};

}  // namespace engine
