/*
 * Passes entry and exit unchanged to the plain zone, and registers under its own class name with
 * that zone as base.
 */
#include "game/items/InteractZone_Tutorial.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void InteractZone_Tutorial::OnEnter(Container& other) { InteractZone::OnEnter(other); }

void InteractZone_Tutorial::OnExit(Container& other) { InteractZone::OnExit(other); }

void InteractZone_Tutorial::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<InteractZone_Tutorial>("InteractZone_Tutorial").Base<InteractZone>();
}

}  // namespace game
