#pragma once
// Commits the preference store once at the end of every frame: all of a frame's changes in one transaction.

#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {

class StoreFrameCommit final : public FrameService {
 public:
  StoreFrameCommit(Runtime& runtime, PreferenceStore& store) : runtime_(runtime), store_(store) {
    runtime_.AddService(*this);
  }
  ~StoreFrameCommit() override { runtime_.RemoveService(*this); }
  StoreFrameCommit(const StoreFrameCommit&) = delete;
  StoreFrameCommit& operator=(const StoreFrameCommit&) = delete;

  void EndFrame() override { store_.Commit(); }

 private:
  Runtime& runtime_;
  PreferenceStore& store_;
};

}  // namespace engine
