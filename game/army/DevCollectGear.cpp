/*
 * Hands out the listed gear through the library's normal collect path, so the library's listeners
 * react as they do to a real pickup.
 */
#include "game/army/DevCollectGear.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/input/Input.h"
#include "game/army/GearLibrary.h"
#include "game/army/SoldierGear.h"

namespace game {

bool DevCollectGear::CollectNext() {
  GearLibrary* lib = library.get();
  if (!lib) return false;
  // No position is remembered; ownership is asked afresh on each call. With the first piece forged
  // and the second collected, the third is handed out.
  for (const auto& piece : pieces)
    if (SoldierGear* gear = piece.get(); gear && !lib->Owns(*gear)) {
      lib->CollectGear(*gear);
      return true;
    }
  return false;
}

void DevCollectGear::Update() {
  if (engine::Input::GetKeyDown(engine::Key::C)) CollectNext();
}

void DevCollectGear::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<DevCollectGear>("DevCollectGear")
      .Fields("library", &DevCollectGear::library, "pieces", &DevCollectGear::pieces)
      .Operation("CollectNext", [](DevCollectGear& d) { d.CollectNext(); });
}

}  // namespace game
