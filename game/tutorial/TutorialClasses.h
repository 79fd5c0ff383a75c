#pragma once
// Registers the tutorials' guidance visuals (the screen-edge pointer, the glow sweep) with their fields and operations.

namespace engine {
class ClassRegistry;
}

namespace game {

// Call after RegisterUiClasses: the pointer panel takes the panel base's fields.
void RegisterTutorialClasses(engine::ClassRegistry& registry);

}  // namespace game
