#include "engine/render/Renderer.h"

namespace engine {

Material& Renderer::OwnMaterial() {
  if (!hasOwnMaterial()) {
    ownMaterial_ = material ? material->Copy() : MakeStandardMaterial();
    material = ownMaterial_.get();
  }
  return *ownMaterial_;
}

}  // namespace engine
