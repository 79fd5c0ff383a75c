#include "engine/ui/Graphic.h"

#include "engine/assets/ClassRegistry.h"

namespace engine {

void Graphic::RegisterClass(ClassRegistry& registry) {
  registry.Register<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
