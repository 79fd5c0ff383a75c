#pragma once
// Registers every class of the game and of the engine beneath it, so that content can name them.

namespace engine {
class ClassRegistry;
}

namespace game {

void RegisterGameClasses(engine::ClassRegistry& registry);

}  // namespace game
