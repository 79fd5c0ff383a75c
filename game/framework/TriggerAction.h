#pragma once
// A scene-wired event that passes on the other collider of a trigger contact.

#include "engine/assets/WiredEvent.h"
#include "engine/core/Component.h"

namespace game {

using TriggerAction = engine::WiredEvent<engine::Collider&>;

}  // namespace game
