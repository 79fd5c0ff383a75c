#pragma once
// Moves its object, when created, under a part of the model it belongs to (a path from the top of
// its hierarchy, such as "Model/Body/ArmR/HandR"), keeping its local pose: how things that come
// with the character (its tools) reach a part of a model copied from another template.

#include <string>

#include "engine/core/Component.h"

namespace game {

class MountOnPart : public engine::Component {
 public:
  std::string path;  // from the topmost object of the hierarchy; nothing moves when no part has it

  void Awake() override;
};

}  // namespace game
