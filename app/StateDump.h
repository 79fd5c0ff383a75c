#pragma once
// The state snapshot that --dump-state writes: scene, saved keys, objects, analytics.

#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
class PreferenceStore;
class AnalyticsSink;
}  // namespace engine

namespace app {

nlohmann::json DumpState(engine::Runtime& runtime, const engine::PreferenceStore* store,
                         const engine::AnalyticsSink* analytics);

}  // namespace app
