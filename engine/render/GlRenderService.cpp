#include "engine/render/GlRenderService.h"

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include "engine/core/Object.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/PassContext.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/RibbonPass.h"

namespace engine {

namespace gl {
struct RendererState {
  Programs programs;
  MeshBuffers meshes;
  GlState state;
  MeshPass meshPass;
  QuadPass quadPass;
  RibbonPass ribbonPass;
  GLuint emptyVao = 0;  // the sky's full-screen triangle has no vertex data, but core GL wants a VAO
};
}  // namespace gl

namespace {

gl::View MakeView(const Camera& camera) {
  gl::View v;
  const Mat4 view = camera.worldToCameraMatrix();
  v.viewProj = camera.projectionMatrix() * view;
  v.invViewProj = glm::inverse(v.viewProj);
  const Transform& t = camera.transform();
  v.eye = t.position();
  v.right = t.right();
  v.up = t.up();
  v.forward = t.forward();
  v.viewport = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  v.background = camera.backgroundColor;
  return v;
}

// Light, fog and camera uniforms, once per program per frame.
void SetFrameUniforms(gl::Programs& p, const gl::View& view, const RenderSettings& s) {
  using gl::U;
  const Vec3 toSun = -glm::normalize(s.sunDirection);
  const Vec4 fogColor = view.background;
  const Vec3 fog = s.fog ? Vec3(s.fogStart, s.fogEnd, s.fogMax) : Vec3(1e9f, 2e9f, 0.f);
  for (gl::Program* program : {&p.lit, &p.unlit, &p.overlay, &p.glow, &p.quad, &p.ribbon}) {
    program->Use();
    program->Set(U::ViewProj, view.viewProj);
    program->Set(U::CameraPos, view.eye);
    program->Set(U::Viewport, view.viewport);
  }
  p.lit.Use();
  p.lit.Set(U::SunDir, toSun);
  p.lit.Set(U::SunColor, s.sunColor);
  p.lit.Set(U::AmbientSky, s.ambientSky);
  p.lit.Set(U::AmbientGround, s.ambientGround);
  p.lit.Set(U::FogColor, fogColor);
  p.lit.Set(U::Fog, fog);
}

#ifndef NDEBUG
// A development build says once that the frame left an OpenGL error behind, instead of every frame.
void ReportGlErrors() {
  static bool reported = false;
  const GLenum error = glGetError();
  if (error == GL_NO_ERROR || reported) return;
  reported = true;
  spdlog::warn("the renderer left OpenGL error 0x{:04x} in a frame", static_cast<unsigned>(error));
}
#endif

}  // namespace

GlRenderService::GlRenderService() : state_(std::make_unique<gl::RendererState>()) {}

GlRenderService::~GlRenderService() {
  if (state_ && state_->emptyVao) glDeleteVertexArrays(1, &state_->emptyVao);
}

GlRenderService::CreateResult GlRenderService::Create() {
  std::unique_ptr<GlRenderService> service(new GlRenderService());
  std::string error;
  if (!service->state_->programs.Build(error)) return {nullptr, "the renderer's shaders do not build: " + error};
  glGenVertexArrays(1, &service->state_->emptyVao);
  return {std::move(service), {}};
}

// The frame, in order: sky, opaque meshes, silhouetted objects, outlines, blob shadows on what is drawn so far, then
// everything see-through (overlays and blended materials, sprites, trails and lines, particles),
// and last the world texts for the interface layer.
void GlRenderService::Draw() {
  gl::RendererState& st = *state_;
  stats_ = {};
  st.state.Reset();
  glViewport(0, 0, Screen::width(), Screen::height());
  glDepthMask(GL_TRUE);
  const Camera* camera = Camera::main();
  const Vec4 clear = camera ? camera->backgroundColor : Vec4(0.f, 0.f, 0.f, 1.f);
  glClearColor(clear.x, clear.y, clear.z, 1.f);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera) {
    SubmitWorldTexts();
    return;
  }
  const gl::View view = MakeView(*camera);
  SetFrameUniforms(st.programs, view, settings_);
  gl::PassContext ctx{view, settings_, groundProbe_, st.programs, st.meshes, st.state, stats_};

  glDisable(GL_DEPTH_TEST);
  st.state.SetCull(0, true);
  st.state.SetBlend(gl::Blend::Off);
  st.programs.sky.Use();
  st.programs.sky.Set(gl::U::InvViewProj, view.invViewProj);
  st.programs.sky.Set(gl::U::CameraPos, view.eye);
  st.programs.sky.Set(gl::U::SkyTop, settings_.skyTop);
  st.programs.sky.Set(gl::U::SkyHorizon, view.background);
  glBindVertexArray(st.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  st.meshPass.Collect(view);
  st.meshPass.DrawOpaque(ctx);
  st.meshPass.DrawSilhouetted(ctx);
  st.meshPass.DrawOutlines(ctx);
  st.quadPass.DrawShadows(ctx);
  st.meshPass.DrawTransparent(ctx);
  st.quadPass.DrawSprites(ctx);
  st.ribbonPass.Draw(ctx);
  st.quadPass.DrawParticles(ctx);
  stats_.meshes = MeshRenderer::Enabled().size();

  // Leave the state the interface layer expects to start from.
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);

#ifndef NDEBUG
  ReportGlErrors();
#endif
  SubmitWorldTexts();
}

}  // namespace engine
