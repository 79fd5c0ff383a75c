#pragma once
// The OpenGL renderer: draws the frame (sky, meshes, outlines, blob shadows, overlays, sprites,
// trails, lines, particles) as the main camera sees it, into the current framebuffer at the
// screen's size, and hands the world texts to the interface layer.
//
// Needs an OpenGL 3.3 core context current on this thread for its whole life (the window's);
// create it after the window opens, add it to the runtime's services before the interface layer's
// so that the interface draws over the world, and destroy it before the window closes.

#include <memory>
#include <string>

#include "engine/render/RenderService.h"

namespace engine {

namespace gl {
struct RendererState;
}

class GlRenderService final : public RenderService {
 public:
  struct CreateResult {
    std::unique_ptr<GlRenderService> service;
    std::string error;  // why there is no service (a shader that does not build)
  };
  static CreateResult Create();

  ~GlRenderService() override;
  GlRenderService(const GlRenderService&) = delete;
  GlRenderService& operator=(const GlRenderService&) = delete;

  void Draw() override;

 private:
  GlRenderService();
  std::unique_ptr<gl::RendererState> state_;
};

}  // namespace engine
