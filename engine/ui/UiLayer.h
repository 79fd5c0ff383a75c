#pragma once
// The interface layer of a window run: owns the Dear ImGui context and its SDL2 and OpenGL3 back
// ends, and draws, after the world, the overlay, the canvases and the developer inspector.
//
// Recipe: construct it after the renderer (its Draw must follow the world's); Init with the window
// and its GL context; pass every SDL event to ProcessEvent (and to Input::HandleEvent); the frame's
// Draw does NewFrame → overlay → canvases → inspector → Render. Swap the window after the frame;
// destroy the layer while the window and its GL context still exist.

#include <future>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/DevTools.h"

struct SDL_Window;
union SDL_Event;
struct ImFont;
struct ImGuiContext;

namespace engine {

class CanvasSystem;
class CanvasPainter;
class Input;

enum class UiInitStatus {
  Ready,
  NoWindow,            // a null window or GL context
  PlatformBackendFailed,  // the SDL2 back end refused the window
  RendererBackendFailed,  // the OpenGL3 back end could not build its shaders
};

struct UiInitResult {
  UiInitStatus status = UiInitStatus::Ready;
  std::string fontPath;  // the interface font file, empty when the built-in font stands in
  explicit operator bool() const { return status == UiInitStatus::Ready; }
};

class UiLayer final : public FrameService {
 public:
  // The interface font, looked for at run time.
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  UiLayer(Runtime& runtime, CanvasSystem& canvases, Input* input);
  ~UiLayer() override;
  UiLayer(const UiLayer&) = delete;
  UiLayer& operator=(const UiLayer&) = delete;

  // window and glContext (an SDL_GLContext) must outlive the layer.
  UiInitResult Init(SDL_Window* window, void* glContext);
  bool ready() const { return ready_; }
  // Hands an event to ImGui; F1 shows or hides the inspector. True when ImGui wants the event for
  // itself (the input drops pointer events while the inspector has the mouse anyway).
  bool ProcessEvent(const SDL_Event& event);

  Inspector& inspector() { return inspector_; }

  void Draw() override;

 private:
  void Shutdown();

  Runtime& runtime_;
  CanvasSystem& canvases_;
  Input* input_;
  Inspector inspector_;
  ImGuiContext* context_ = nullptr;
  ImFont* canvasFont_ = nullptr;
  std::unique_ptr<CanvasPainter> painter_;
  std::future<void> fontsBuilt_;  // the font atlas, rasterised beside the rest of the start
  bool platformReady_ = false;
  bool rendererReady_ = false;
  bool ready_ = false;
};

}  // namespace engine
