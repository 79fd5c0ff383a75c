#include "game/world/AnimalSpawner.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/world/Animal.h"

namespace game {

// A second Spawn while the animal is out (the scene's start wired twice, a respawn racing a
// developer call) would leave an animal that no spawner refills; the live one is kept instead.
// The animal may outlive the spawner, so its callback holds the spawner weakly.
void AnimalSpawner::Spawn() {
  CancelInvoke(kSpawn);
  if (Animal* live = current_.get(); live && live->object().activeSelf()) return;
  if (!animalPref) return;
  engine::Ref<AnimalSpawner> self(this);
  current_ = animalPref->Create(transform().position(), radius, [self] {
    if (self) self->OnCatch();
  });
}

void AnimalSpawner::OnCatch() {
  current_.Reset();
  CancelInvoke(kSpawn);
  Invoke(kSpawn, respawnDuration, [this] { Spawn(); });
}

void AnimalSpawner::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<AnimalSpawner>("AnimalSpawner")
      .Field("radius", &AnimalSpawner::radius, engine::Range(0, 1e3))
      .Field("respawnDuration", &AnimalSpawner::respawnDuration, engine::Range(0, 1e5))
      .Field("animalPref", &AnimalSpawner::animalPref)
      .Operation("Spawn", &AnimalSpawner::Spawn);
}

}  // namespace game
