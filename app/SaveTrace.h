#pragma once
// Developer aid for crash tests: runs the save broadcast at the end of every frame and writes what
// the store then holds, one NDJSON line per frame that changed it:
//   {"frame": 120, "prefs": {"Carry_Wood": 3, "Gone": null}}
// (the first line lists every key). A run killed at a frame can then be compared with what a run
// that saved every frame held at each frame before it.

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceStore.h"

namespace app {

class SaveTrace final : public engine::FrameService {
 public:
  // Null, with the reason logged, when the file cannot be written.
  static std::unique_ptr<SaveTrace> Open(engine::Runtime& runtime, engine::PreferenceStore& store,
                                         const std::string& file);
  ~SaveTrace() override;
  SaveTrace(const SaveTrace&) = delete;
  SaveTrace& operator=(const SaveTrace&) = delete;

  void EndFrame() override;

 private:
  SaveTrace(engine::Runtime& runtime, engine::PreferenceStore& store, std::ofstream out);

  engine::Runtime& runtime_;
  engine::PreferenceStore& store_;
  std::ofstream out_;
  std::map<std::string, engine::PreferenceStore::Value> last_;
};

}  // namespace app
