#pragma once
// Registers the character's tools, the mining action and the missing-tool sign.

namespace engine {
class ClassRegistry;
}

namespace game {

void RegisterToolClasses(engine::ClassRegistry& registry);

}  // namespace game
