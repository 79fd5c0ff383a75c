#pragma once
// Registers the splash tween runner and the small effect components with their fields and operations.

namespace engine {
class ClassRegistry;
}

namespace game {

void RegisterFeedbackEffectClasses(engine::ClassRegistry& registry);

}  // namespace game
