/*
 * Builds the frame's programs and remembers the GL state last set, so that a repeated request
 * costs no GL call. That memory is right only while nothing else switches blending, depth writes
 * or culling; Reset makes it forget.
 */
#include "engine/render/gl/PassContext.h"

#include "engine/render/gl/ShaderSources.h"

namespace engine::gl {

// The chain stops at the first program that fails, so error holds that one's log; those built
// before it stay built.
bool Programs::Build(std::string& error) {
  using namespace shaders;
  return lit.Build("Lit", kMeshVertex, kLitFragment, error) &&
         unlit.Build("Unlit", kMeshVertex, kUnlitFragment, error) &&
         overlay.Build("Overlay", kMeshVertex, kOverlayFragment, error) &&
         glow.Build("Glow", kMeshVertex, kGlowFragment, error) && sky.Build("Sky", kSkyVertex, kSkyFragment, error) &&
         quad.Build("Quad", kQuadVertex, kQuadFragment, error) &&
         ribbon.Build("Ribbon", kRibbonVertex, kRibbonFragment, error);
}

void GlState::SetBlend(Blend blend) {
  if (blend_ == static_cast<int>(blend)) return;
  blend_ = static_cast<int>(blend);
  if (blend == Blend::Off) {
    glDisable(GL_BLEND);
    return;
  }
  // Alpha has its own factors so that coverage builds up: 0.5 drawn over 0.5 leaves 0.5 + 0.5 *
  // 0.5 = 0.75.
  glEnable(GL_BLEND);
  // Colours are not premultiplied: alpha blends over what is there, additive adds colour by alpha.
  glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

void GlState::SetDepthWrite(bool on) {
  if (depthWrite_ == static_cast<int>(on)) return;
  depthWrite_ = on;
  glDepthMask(on ? GL_TRUE : GL_FALSE);
}

void GlState::SetCull(GLenum cullMode, bool clockwise) {
  if (cullMode != cull_) {
    if (cullMode == 0) {
      glDisable(GL_CULL_FACE);
    } else {
      if (cull_ == 0 || cull_ == 0xFFFF) glEnable(GL_CULL_FACE);
      glCullFace(cullMode);
    }
    cull_ = cullMode;
  }
  if (cullMode != 0 && clockwise_ != static_cast<int>(clockwise)) {
    clockwise_ = clockwise;
    glFrontFace(clockwise ? GL_CW : GL_CCW);
  }
}

// None of these values can match a request, so the next call to a setter reaches GL.
void GlState::Reset() {
  blend_ = -1;
  depthWrite_ = -1;
  cull_ = 0xFFFF;
  clockwise_ = -1;
}

}  // namespace engine::gl
