#pragma once
// Keeps one animal of its kind roaming around the spawner: the first Spawn comes from the scene,
// and respawnDuration seconds after its animal was used in a pot the spawner makes the next.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Animal;

class AnimalSpawner : public engine::Component {
 public:
  static constexpr const char* kSpawn = "Spawn";  // the scheduled respawn's name

  float radius = 3.f;              // world units its animals roam from the spawner
  float respawnDuration = 10.f;    // seconds from a pot use to the next animal
  engine::Ref<Animal> animalPref;  // the animal template

  // The live animal, or nullptr between a pot use and the next spawn.
  Animal* currentAnimal() const { return current_.get(); }

  // Makes an animal at the spawner; nothing while its animal is still out.
  virtual void Spawn();

 protected:
  // Its animal was used in a pot: the next one comes respawnDuration seconds later.
  void OnCatch();

 private:
  engine::Ref<Animal> current_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
