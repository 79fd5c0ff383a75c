/*
 * Gives a renderer a material of its own on demand.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/ClassRegistry.h"

namespace engine {

Material& Renderer::OwnMaterial() {
  // Also entered when `material` was reassigned since; the earlier own copy is then destroyed, and
  // references to it dangle.
  if (!hasOwnMaterial()) {
    ownMaterial_ = material ? material->Copy() : MakeStandardMaterial();
    material = ownMaterial_.get();
  }
  return *ownMaterial_;
}

void Renderer::RegisterClass(ClassRegistry& registry) {
  registry.Register<Renderer>("Renderer").Field("material", &Renderer::material).Field("color", &Renderer::color);
}

}  // namespace engine
