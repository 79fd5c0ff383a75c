/*
 * Switches a tile's objects on and off and starts its appear clip, doing without whichever of
 * content, outline and animation is absent. Unlock leaves the content and the outline as they are;
 * each has its own call.
 */
#include "game/war/GroundTile.h"

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"

namespace game {

void GroundTile::SetActive(bool active) { object().SetActive(active); }

void GroundTile::Unlock() {
  object().SetActive(true);
  if (engine::Animation* a = anim.get()) a->Play();
}

void GroundTile::ActivateContent(bool active) {
  if (engine::Object* c = content.get()) c->SetActive(active);
}

void GroundTile::ActivateOutline(bool active) {
  if (engine::Object* o = outline.get()) o->SetActive(active);
}

float GroundTile::AppearLength() const {
  const engine::Animation* a = anim.get();
  if (!a) return 0.f;
  // An empty default clip name takes the first clip in the list; a name that matches none falls
  // through to 0.
  for (const auto& c : a->clips)
    if (a->clip.empty() || c.name == a->clip) return c.Length();
  return 0.f;
}

void GroundTile::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<GroundTile>("GroundTile")
      .Fields("content", &GroundTile::content, "outline", &GroundTile::outline, "anim", &GroundTile::anim)
      .Operation("Unlock", &GroundTile::Unlock);
}

}  // namespace game
