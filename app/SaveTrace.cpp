#include "app/SaveTrace.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "game/framework/LevelLoad.h"

namespace app {

std::unique_ptr<SaveTrace> SaveTrace::Open(engine::Runtime& runtime, engine::PreferenceStore& store,
                                           const std::string& file) {
  std::ofstream out(file, std::ios::trunc);
  if (!out) {
    spdlog::error("cannot write the save trace to {}", file);
    return nullptr;
  }
  return std::unique_ptr<SaveTrace>(new SaveTrace(runtime, store, std::move(out)));
}

SaveTrace::SaveTrace(engine::Runtime& runtime, engine::PreferenceStore& store, std::ofstream out)
    : runtime_(runtime), store_(store), out_(std::move(out)) {
  runtime_.AddService(*this);
}

SaveTrace::~SaveTrace() { runtime_.RemoveService(*this); }

// The broadcast only writes the savers' values, so running it every frame leaves the game as it
// was; each line is flushed so that the trace of a killed run is whole up to its last frame.
void SaveTrace::EndFrame() {
  game::LevelLoad::CallSave(false);
  nlohmann::json changed = nlohmann::json::object();
  std::map<std::string, engine::PreferenceStore::Value> now;
  for (auto& entry : store_.Entries()) {
    auto it = last_.find(entry.key);
    if (it == last_.end() || it->second != entry.value)
      std::visit([&](const auto& v) { changed[entry.key] = v; }, entry.value);
    now.emplace(std::move(entry.key), std::move(entry.value));
  }
  for (const auto& [key, value] : last_)
    if (!now.contains(key)) changed[key] = nullptr;
  last_ = std::move(now);
  if (changed.empty()) return;
  out_ << nlohmann::json{{"frame", runtime_.time().frameCount()}, {"prefs", std::move(changed)}}.dump() << '\n';
  out_.flush();
}

}  // namespace app
