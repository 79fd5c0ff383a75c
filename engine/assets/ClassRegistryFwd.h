#pragma once
// The class registry by name only: what a header needs to declare its class's RegisterClass.

namespace engine {
class ClassRegistry;
}  // namespace engine
