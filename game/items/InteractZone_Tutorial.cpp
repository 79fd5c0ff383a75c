#include "game/items/InteractZone_Tutorial.h"

namespace game {

void InteractZone_Tutorial::OnEnter(Container& other) { InteractZone::OnEnter(other); }

void InteractZone_Tutorial::OnExit(Container& other) { InteractZone::OnExit(other); }

}  // namespace game
