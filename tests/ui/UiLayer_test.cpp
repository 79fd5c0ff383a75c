// The interface layer in a real window (under Xvfb when there is no display): the canvas, fills,
// the placeholder for unknown sprites and the inspector reach the screen.

#include "engine/ui/UiLayer.h"

#include <gtest/gtest.h>

#include <string>

#include <SDL.h>

#include <array>
#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

namespace {

using engine::Vec2;
using testsupport::Placement;

constexpr int kWidth = 270;  // a quarter of the reference screen: the canvas scale is 0.25
constexpr int kHeight = 480;

constexpr unsigned kColorBufferBit = 0x00004000;
constexpr unsigned kRgba = 0x1908;
constexpr unsigned kUnsignedByte = 0x1401;
using ClearColorFn = void (*)(float, float, float, float);
using ClearFn = void (*)(unsigned);
using ReadPixelsFn = void (*)(int, int, int, int, unsigned, unsigned, void*);

// A window with an OpenGL 3.3 core context, or the reason there is none.
class GlWindow {
 public:
  GlWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      error_ = SDL_GetError();
      return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow("ui test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!window_) {
      error_ = SDL_GetError();
      return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) error_ = SDL_GetError();
  }
  ~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool ok() const { return context_ != nullptr; }
  const std::string& error() const { return error_; }
  SDL_Window* window() const { return window_; }
  SDL_GLContext context() const { return context_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::string error_;
};

class UiLayerTest : public testsupport::UiFixture {
 protected:
  void SetUp() override {
    if (!gl.ok()) GTEST_SKIP() << "no OpenGL window can be opened here: " << gl.error();
    clearColor = reinterpret_cast<ClearColorFn>(SDL_GL_GetProcAddress("glClearColor"));
    clear = reinterpret_cast<ClearFn>(SDL_GL_GetProcAddress("glClear"));
    readPixels = reinterpret_cast<ReadPixelsFn>(SDL_GL_GetProcAddress("glReadPixels"));
    ASSERT_TRUE(clearColor && clear && readPixels);
  }

  // Clears to black, runs a frame (which draws the interface) and reads a pixel (origin bottom left).
  void DrawFrame() {
    clearColor(0.f, 0.f, 0.f, 1.f);
    clear(kColorBufferBit);
    Frame();
  }
  std::array<std::uint8_t, 4> Pixel(int x, int y) {
    std::array<std::uint8_t, 4> p{};
    readPixels(x, y, 1, 1, kRgba, kUnsignedByte, p.data());
    return p;
  }

  testsupport::ScreenSize windowScreen{kWidth, kHeight};
  GlWindow gl;
  ClearColorFn clearColor = nullptr;
  ClearFn clear = nullptr;
  ReadPixelsFn readPixels = nullptr;
};

TEST_F(UiLayerTest, DrawsImagesWithTheirFillsAndAPlaceholderForUnknownSprites) {
  engine::UiLayer ui(runtime, canvases, &input);
  const engine::UiInitResult init = ui.Init(gl.window(), gl.context());
  ASSERT_TRUE(init) << static_cast<int>(init.status);

  engine::Canvas& canvas = CreateCanvas();
  // 400 × 400 canvas units at the lower left is 100 × 100 pixels on this screen.
  engine::RectTransform& red = CreateElement(canvas.object(), "Red", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 400}});
  red.object().AddComponent<engine::Image>().color = {1.f, 0.f, 0.f, 1.f};
  // A half-filled green bar across the top: only its left half shows.
  engine::RectTransform& bar = CreateElement(canvas.object(), "Bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}});
  auto& fill = bar.object().AddComponent<engine::Image>();
  fill.color = {0.f, 1.f, 0.f, 1.f};
  fill.fillMethod = engine::ImageFillMethod::Horizontal;
  fill.fillAmount = 0.5f;
  engine::RectTransform& unknown = CreateElement(canvas.object(), "Unknown", {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {400, 400}});
  unknown.object().AddComponent<engine::Image>().sprite = "no_such_picture";
  engine::RectTransform& label = CreateElement(canvas.object(), "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 200}});
  label.object().AddComponent<engine::Text>().text = "Harvest";
  canvases.overlay().Text({"42", {135, 300}, 24.f});

  DrawFrame();

  const auto r = Pixel(50, 50);
  EXPECT_GT(r[0], 200);
  EXPECT_LT(r[1], 40);
  const auto green = Pixel(60, 455);
  EXPECT_GT(green[1], 200);
  const auto unfilled = Pixel(210, 455);
  EXPECT_LT(unfilled[1], 40);
  // The placeholder is magenta away from its crossing lines.
  const auto placeholder = Pixel(kWidth - 50, 20);
  EXPECT_GT(placeholder[0], 200);
  EXPECT_LT(placeholder[1], 40);
  EXPECT_GT(placeholder[2], 200);
}

TEST_F(UiLayerTest, EveryGeneratedSpriteDrawsWithoutThePlaceholder) {
  engine::UiLayer ui(runtime, canvases, &input);
  ASSERT_TRUE(ui.Init(gl.window(), gl.context()));
  engine::Canvas& canvas = CreateCanvas();
  engine::RectTransform& icon = CreateElement(canvas.object(), "Icon", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 400}});
  auto& image = icon.object().AddComponent<engine::Image>();
  for (const std::string& name : engine::SpriteLibrary::Names()) {
    image.sprite = name;
    DrawFrame();
    // A placeholder paints the middle of its box's left edge magenta; no real sprite does.
    const auto corner = Pixel(3, 50);
    EXPECT_FALSE(corner[0] > 200 && corner[1] < 40 && corner[2] > 200) << name;
  }
}

TEST_F(UiLayerTest, TheInspectorShowsOverTheGameAndTakesTheMouseFromIt) {
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string(driver) == "offscreen")
    GTEST_SKIP() << "SDL's offscreen video driver has no pointer that can be moved over the inspector";
  engine::UiLayer ui(runtime, canvases, &input);
  ASSERT_TRUE(ui.Init(gl.window(), gl.context()));
  engine::Canvas& canvas = CreateCanvas();
  CreateElement(canvas.object(), "Panel", {}).object().AddComponent<engine::Image>();
  SDL_Event f1{};
  f1.type = SDL_KEYDOWN;
  f1.key.keysym.sym = SDLK_F1;
  ui.ProcessEvent(f1);
  ASSERT_TRUE(ui.inspector().visible());
  DrawFrame();
  const auto p = Pixel(100, 300);
  EXPECT_FALSE(p[0] == 0 && p[1] == 0 && p[2] == 0) << "the inspector's window covers this point";
  // With the pointer over the inspector's window, a press is the inspector's.
  SDL_WarpMouseInWindow(gl.window(), 100, 100);
  for (int i = 0; i < 3; ++i) {
    SDL_PumpEvents();
    for (SDL_Event e; SDL_PollEvent(&e);) {
      ui.ProcessEvent(e);
      input.HandleEvent(e);
    }
    DrawFrame();
  }
  // The virtual display is shared with the other window tests that run at the same time; when one
  // of their windows holds the focus, this window's pointer cannot be placed over the inspector.
  if (!(SDL_GetWindowFlags(gl.window()) & SDL_WINDOW_INPUT_FOCUS) || SDL_GetMouseFocus() != gl.window())
    GTEST_SKIP() << "another window on the shared display holds the focus and the pointer";
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 100;
  press.button.y = 100;
  ui.ProcessEvent(press);
  input.HandleEvent(press);
  DrawFrame();
  EXPECT_FALSE(input.pointer().down);
  // Once the inspector is hidden the same press is the game's.
  SDL_Event release = press;
  release.type = SDL_MOUSEBUTTONUP;
  input.HandleEvent(release);
  ui.ProcessEvent(f1);
  DrawFrame();
  DrawFrame();
  input.HandleEvent(press);
  DrawFrame();
  EXPECT_TRUE(input.pointer().down);
}

}  // namespace
