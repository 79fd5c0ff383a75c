#pragma once
// Commits the preference store once at the end of every frame: all of a frame's changes in one
// transaction. While commits fail (a full disk, a file taken away), it tries again once a second
// rather than every frame.

#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {

class StoreFrameCommit final : public FrameService {
 public:
  static constexpr double kRetryInterval = 1.0;  // seconds of real time between tries while failing

  StoreFrameCommit(Runtime& runtime, PreferenceStore& store) : runtime_(runtime), store_(store) {
    runtime_.AddService(*this);
  }
  ~StoreFrameCommit() override { runtime_.RemoveService(*this); }
  StoreFrameCommit(const StoreFrameCommit&) = delete;
  StoreFrameCommit& operator=(const StoreFrameCommit&) = delete;

  void EndFrame() override {
    const double now = runtime_.time().unscaledTime();
    if (store_.CommitFailing() && now < lastTry_ + kRetryInterval) return;
    lastTry_ = now;
    store_.Commit();
  }

 private:
  Runtime& runtime_;
  PreferenceStore& store_;
  double lastTry_ = 0.0;
};

}  // namespace engine
