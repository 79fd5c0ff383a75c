#pragma once
// A scene-wired event that passes on the contact record of a collision.

#include "engine/assets/WiredEvent.h"
#include "engine/core/Component.h"

namespace game {

using CollisionStayEvent = engine::WiredEvent<const engine::Collision&>;

}  // namespace game
