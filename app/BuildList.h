#pragma once
// The scenes of the build: boot (0), loader (1) and the worlds (from 2), built in code.

#include <vector>

#include "engine/platform/SceneManager.h"

namespace engine {
class AssetRegistry;
}

namespace app {

// Creates the data assets the scenes use in the registry and returns the build list.
std::vector<engine::SceneEntry> MakeBuildList(engine::AssetRegistry& assets);

}  // namespace app
