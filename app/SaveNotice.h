#pragma once
// Tells the player, at the top of the screen, while the game cannot save their progress.

#include "engine/core/Runtime.h"

namespace engine {
class Overlay;
class PreferenceStore;
}  // namespace engine

namespace app {

class SaveNotice final : public engine::FrameService {
 public:
  static constexpr const char* kText = "Progress is not being saved";

  // store and overlay must outlive the notice.
  SaveNotice(engine::Runtime& runtime, const engine::PreferenceStore& store, engine::Overlay& overlay);
  ~SaveNotice() override;
  SaveNotice(const SaveNotice&) = delete;
  SaveNotice& operator=(const SaveNotice&) = delete;

  // Puts the notice on the overlay for this frame while the store's commits fail.
  void BeginFrame() override;

 private:
  engine::Runtime& runtime_;
  const engine::PreferenceStore& store_;
  engine::Overlay& overlay_;
};

}  // namespace app
