#include "app/SaveNotice.h"

#include "engine/input/Screen.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Overlay.h"

namespace app {

SaveNotice::SaveNotice(engine::Runtime& runtime, const engine::PreferenceStore& store, engine::Overlay& overlay)
    : runtime_(runtime), store_(store), overlay_(overlay) {
  runtime_.AddService(*this);
}

SaveNotice::~SaveNotice() { runtime_.RemoveService(*this); }

// Small and out of the way, just under the top bar's controls, but on every frame until a commit
// goes through again: the store keeps what is pending and retries.
void SaveNotice::BeginFrame() {
  if (!store_.CommitFailing()) return;
  const float scale = engine::Overlay::ReferenceScale();
  overlay_.Text({.text = kText,
                 .position = {static_cast<float>(engine::Screen::width()) * 0.5f,
                              static_cast<float>(engine::Screen::height()) - 190.f * scale},
                 .pixelHeight = 34.f * scale,
                 .color = {1.f, 0.82f, 0.3f, 1.f},
                 .pivot = {0.5f, 1.f},
                 .outlineColor = {0.f, 0.f, 0.f, 0.85f}});
}

}  // namespace app
