#pragma once
// Registers the sound events, the audio manager and players, and the vibration manager.

namespace engine {
class ClassRegistry;
}

namespace game {

void RegisterFeedbackClasses(engine::ClassRegistry& registry);

}  // namespace game
