#pragma once
// A real window with the OpenGL renderer serving a runtime, for the tests that draw; where no
// window can be opened, Open says why so that the test can skip itself.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderService.h"

namespace testsupport {

class GlWindow {
 public:
  GlWindow() = default;
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  // Gives the runtime back its screen size and takes the renderer out of it.
  ~GlWindow() {
    if (renderer && runtime_) runtime_->RemoveService(*renderer);
    renderer.reset();
    window.reset();
    engine::Screen::SetSize(1080, 1920);
  }

  // Opens the window and adds the renderer to the runtime; the reason it could not, or "". A
  // window without a renderer is a failure of the test, not a reason to skip it.
  std::string Open(engine::Runtime& runtime, const engine::WindowConfig& config) {
    auto opened = engine::Window::Open(config);
    if (!opened.window) return "no window here: " + opened.message;
    window = std::move(opened.window);
    auto created = engine::GlRenderService::Create();
    if (!created.service) {
      ADD_FAILURE() << "a window opened but no renderer: " << created.error;
      return "no renderer";
    }
    renderer = std::move(created.service);
    runtime.AddService(*renderer);
    runtime_ = &runtime;
    return "";
  }

  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::GlRenderService> renderer;

 private:
  engine::Runtime* runtime_ = nullptr;
};

}  // namespace testsupport
