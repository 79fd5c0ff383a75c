#include "engine/render/Silhouette.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/EnabledList.h"

namespace engine {

const std::vector<Silhouette*>& Silhouette::Enabled() { return EnabledList<Silhouette>::All(); }

// A handful of silhouettes (the character, later its soldiers) against a climb of a few parents:
// comparing pointers is cheaper than asking each parent for its components.
const Silhouette* Silhouette::Over(const Object& object) {
  const std::vector<Silhouette*>& all = Enabled();
  if (all.empty()) return nullptr;
  for (const Object* o = &object; o; o = o->parent())
    for (const Silhouette* s : all)
      if (&s->object() == o) return s;
  return nullptr;
}

// Normally gone from the list since its disable; this keeps the list sound whatever happens.
void Silhouette::OnEnable() { listed_.Join(this); }
void Silhouette::OnDisable() { listed_.Leave(); }

void Silhouette::RegisterClass(ClassRegistry& registry) {
  registry.Register<Silhouette>("Silhouette").Field("color", &Silhouette::color);
}

}  // namespace engine
