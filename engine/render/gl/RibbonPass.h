#pragma once
// Trails and lines: camera-facing ribbons built on the CPU, one draw per blend mode.

#include <vector>

#include "engine/render/Ribbon.h"
#include "engine/render/gl/PassContext.h"

namespace engine::gl {

class RibbonPass {
 public:
  RibbonPass();
  void Draw(PassContext& ctx);

 private:
  void Submit(PassContext& ctx, const std::vector<RibbonVertex>& vertices, Blend blend);

  StreamBuffer buffer_;
  std::vector<RibbonPoint> points_;
  std::vector<RibbonVertex> blended_;
  std::vector<RibbonVertex> additive_;
};

}  // namespace engine::gl
