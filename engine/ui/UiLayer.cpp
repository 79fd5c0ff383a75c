#include "engine/ui/UiLayer.h"

#include <fstream>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <spdlog/spdlog.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

namespace {
// Latin-1 and the few symbols the interface writes (arrows, a star, a heart, a note, a gear,
// check and cross marks).
const ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x2190, 0x2193, 0x2605, 0x2605, 0x2665, 0x2665, 0x266A, 0x266A,
                                0x2699, 0x2699, 0x2713, 0x2713, 0x2717, 0x2717, 0};
// The interface is laid out for a tall screen; large glyphs stay sharp when a canvas scales them up.
constexpr float kCanvasFontPixels = 64.f;
constexpr float kInspectorFontPixels = 16.f;

bool Readable(const char* path) { return static_cast<bool>(std::ifstream(path, std::ios::binary)); }
}  // namespace

UiLayer::UiLayer(Runtime& runtime, CanvasSystem& canvases, Input* input)
    : runtime_(runtime), canvases_(canvases), input_(input) {
  runtime_.AddService(*this);
}

UiLayer::~UiLayer() {
  runtime_.RemoveService(*this);
  Shutdown();
}

UiInitResult UiLayer::Init(SDL_Window* window, void* glContext) {
  UiInitResult result;
  if (!window || !glContext) {
    result.status = UiInitStatus::NoWindow;
    return result;
  }
  Shutdown();
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini beside wherever the game was started
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();

  // A missing font file would stop ImGui with an assertion, so look before asking it to load.
  ImFont* inspectorFont = nullptr;
  if (Readable(kFontPath)) {
    inspectorFont = io.Fonts->AddFontFromFileTTF(kFontPath, kInspectorFontPixels, nullptr, kGlyphRanges);
    canvasFont_ = io.Fonts->AddFontFromFileTTF(kFontPath, kCanvasFontPixels, nullptr, kGlyphRanges);
  }
  if (inspectorFont && canvasFont_) {
    result.fontPath = kFontPath;
  } else {
    spdlog::warn("interface font {} not found: using the built-in font", kFontPath);
    io.Fonts->Clear();
    inspectorFont = io.Fonts->AddFontDefault();
    canvasFont_ = inspectorFont;
  }
  io.FontDefault = inspectorFont;

  platformReady_ = ImGui_ImplSDL2_InitForOpenGL(window, glContext);
  if (!platformReady_) {
    result.status = UiInitStatus::PlatformBackendFailed;
    Shutdown();
    return result;
  }
  rendererReady_ = ImGui_ImplOpenGL3_Init("#version 330 core");
  if (!rendererReady_) {
    result.status = UiInitStatus::RendererBackendFailed;
    Shutdown();
    return result;
  }
  painter_ = std::make_unique<CanvasPainter>(canvasFont_);
  // Rasterising the glyphs takes a good part of the first frame. Nothing reads the atlas until the
  // first Draw, so it is built on a thread of its own while the world loads.
  fontsBuilt_ = std::async(std::launch::async, [atlas = io.Fonts] { atlas->Build(); });
  ready_ = true;
  return result;
}

void UiLayer::Shutdown() {
  if (fontsBuilt_.valid()) fontsBuilt_.get();
  ready_ = false;
  painter_.reset();
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  if (rendererReady_) ImGui_ImplOpenGL3_Shutdown();
  if (platformReady_) ImGui_ImplSDL2_Shutdown();
  rendererReady_ = platformReady_ = false;
  ImGui::DestroyContext(context_);
  context_ = nullptr;
  canvasFont_ = nullptr;
}

bool UiLayer::ProcessEvent(const SDL_Event& event) {
  if (!ready_) return false;
  ImGui::SetCurrentContext(context_);
  if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F1) inspector_.Toggle();
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

// The world is already drawn; everything here goes over it. The overlay (labels that belong to the
// world) goes first so that the interface's panels cover it, and the inspector goes over both.
void UiLayer::Draw() {
  if (!ready_) return;
  if (fontsBuilt_.valid()) fontsBuilt_.get();
  ImGui::SetCurrentContext(context_);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  const ImGuiIO& io = ImGui::GetIO();
  // What ImGui wants now decides whether the next frame's pointer and keys reach the game.
  if (input_) input_->SetInspectorCapture(io.WantCaptureMouse, io.WantCaptureKeyboard);

  canvases_.UpdateLayout();
  ScreenMapping mapping;
  mapping.scale = {io.DisplaySize.x / static_cast<float>(Screen::width()),
                   io.DisplaySize.y / static_cast<float>(Screen::height())};
  mapping.screenHeight = static_cast<float>(Screen::height());
  ImDrawList& background = *ImGui::GetBackgroundDrawList();
  painter_->DrawOverlay(canvases_.overlay(), background, mapping);
  painter_->DrawCanvases(canvases_, background, mapping);
  inspector_.Draw(runtime_);

  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
