#include "game/player/MountOnPart.h"

#include "engine/core/Object.h"

namespace game {

// A template cannot add children to a copy it holds, so the character's tools sit beside the model
// in the character's template and move into the hand when the character is made.
void MountOnPart::Awake() {
  engine::Object* top = &object();
  while (top->parent() != nullptr) top = top->parent();
  engine::Object* part = top->FindChild(path);
  if (part != nullptr && part != &object() && !part->IsChildOf(object())) object().SetParent(part, false);
}

}  // namespace game
