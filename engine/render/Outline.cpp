#include "engine/render/Outline.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/render/EnabledList.h"

namespace engine {

const std::vector<Outline*>& Outline::Enabled() { return EnabledList<Outline>::All(); }

// Normally gone from the list since its disable; this keeps the list sound whatever happens.
void Outline::OnEnable() { listed_.Join(this); }
void Outline::OnDisable() { listed_.Leave(); }

void Outline::RegisterClass(ClassRegistry& registry) {
  registry.Register<Outline>("Outline").Fields("color", &Outline::color, "width", &Outline::width, "includeChildren",
                                               &Outline::includeChildren);
}

}  // namespace engine
