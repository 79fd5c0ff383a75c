/*
 * Collects the items still in the Captured state from the active scene and calls Activate on each,
 * on the G key or through the registered operation.
 */
#include "game/world/DevReleaseCaptured.h"

#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/world/CapturedItem.h"

namespace game {

// Gathered first and released after: a release may move the camera and change the scene's objects.
void DevReleaseCaptured::ReleaseAll() {
  // Held as Refs and tested again before use, as an earlier release in the same pass may have
  // removed an item.
  std::vector<engine::Ref<CapturedItem>> locked;
  runtime().activeScene().ForEachObject([&](engine::Object& o) {
    // Items on inactive objects are passed over and stay captured.
    if (!o.activeInHierarchy()) return;
    for (CapturedItem* item : o.GetComponents<CapturedItem>())
      if (item->state() == CaptureState::Captured) locked.emplace_back(item);
  });
  for (const auto& item : locked)
    if (item) item->Activate();
}

void DevReleaseCaptured::Update() {
  if (engine::Input::GetKeyDown(engine::Key::G)) ReleaseAll();
}

void DevReleaseCaptured::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<DevReleaseCaptured>("DevReleaseCaptured").Operation("ReleaseAll", &DevReleaseCaptured::ReleaseAll);
}

}  // namespace game
