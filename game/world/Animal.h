#pragma once
// A pooled animal that roams around the point it was spawned at. Once the player level reaches
// minLvl its zone is open, and the carrier that walks into it catches it: the animal flies up above
// the carrier's hold point and is held there upside down until it is put down (it roams again) or
// thrown into a pot (it goes back to its pool and its spawner refills later). Distances in world
// units, times in seconds of game time.

#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/framework/PooledBehaviour.h"

namespace engine {
class AnimationController;
class Object;
}  // namespace engine

namespace game {

class Container;
class InteractZone;
class ItemType;
class ScriptableInt;

// What an animal is doing, as the state dump and the spawner's tutorial see it.
enum class AnimalStatus { Locked, Roaming, Held, Used };

class Animal : public PooledBehaviour {
 public:
  static constexpr const char* kStateParameter = "State";  // the controller's int: 0 idle, 1 walk, 2 held
  static constexpr const char* kMunchTrigger = "Munch";    // fired on some stops
  static constexpr const char* kWander = "Wander";         // the scheduled wander target's name
  static constexpr int kIdle = 0, kWalk = 1, kHeld = 2;
  static constexpr float kPotArcHeight = 8.f;  // world height of the arc into a pot

  // Content.
  engine::Ref<ItemType> Type;             // the item it counts as when delivered
  engine::Ref<engine::Object> graphic;    // the visible model, with its animation controller
  float moveSpeed = 1.f;                  // units per second at full stride
  float rotationSpeed = 5.f;              // share of the turn toward its heading per second
  engine::AnimationCurve pickUpCurve;     // seconds → progress 0..1 of the pick-up and drop arcs
  float height = 1.f;                     // how far above the hold point it is held
  engine::Ref<InteractZone> zone;         // the catch zone; its entry catches the animal
  engine::Vec2 moveDelayRange{2.f, 4.f};  // seconds (min, max) it keeps one wander target
  engine::Ref<ScriptableInt> playerLvl;   // the player level
  int minLvl = 1;                         // the lowest player level that can catch it

  // Set by the spawner.
  engine::Vec3 moveAreaCenter{0.f};
  float moveAreaRadius = 1.f;
  std::function<void()> useCallBack;  // runs when the animal was used in a pot

  // Raised when the animal is caught.
  engine::OwnedEvent<Animal> catchCallBack;

  // Run-time state.
  engine::Vec3 targetPosition{0.f};
  engine::Ref<engine::AnimationController> anim;  // on graphic, taken when the pool makes the copy
  int preState = -1;                              // the last state sent to the controller
  bool canMove = false;
  bool isUnlocked = false;

  // Called on a template: a copy at startPos (no parent) that roams within radius of it;
  // useCallBack (may be empty) runs when it has been used in a pot. nullptr without a free copy.
  Animal* Create(engine::Vec3 startPos, float radius, std::function<void()> useCallBack);
  // The carrier walked into the zone: held by it unless it already holds an animal.
  void PickedUp(Container& container);
  // Puts the animal down at dropPos (world); it roams around its spawn point again on landing.
  void DropedDown(engine::Vec3 dropPos);
  // Throws the animal into a pot at pos (world); callback (may be empty) runs on landing, then the
  // animal goes back to its pool.
  void DropInPot(engine::Vec3 pos, std::function<void()> callback);
  // Opens the zone when level is at least minLvl; once open, stops listening to the level.
  void CheckLevel(int level);
  // Starts roaming: a new wander target, and the zone as the level allows.
  void Initiate();

  // Locked, roaming (also while landing from a put-down), held, or used (off, in its pool).
  AnimalStatus Status() const;

  void ObjectInitiated() override;

 protected:
  void Update() override;

 private:
  void PickTarget();
  void ScheduleTarget();
  void SetState(int state);
  // The shared arc of putting down and throwing into a pot: to end, over a world height h, turning
  // to face along the flight with up direction v; done runs on landing.
  void StartDrop(engine::Vec3 end, float h, engine::Vec3 v, std::function<void()> done);
  engine::Sequence PickUp();
  engine::Sequence Drop(engine::Vec3 end, float h, engine::Vec3 v, std::function<void()> done);
  // Seconds of the pick-up and drop arcs: pickUpCurve's length.
  float ArcDuration() const { return pickUpCurve.length(); }
  // Progress 0..1 along an arc after elapsed seconds.
  float ArcProgress(float elapsed) const;

  engine::SequenceHandle motion_;  // the running pick-up or drop arc
  engine::ScopedConnection level_;
  engine::ScopedConnection entry_;
  AnimalStatus phase_ = AnimalStatus::Roaming;  // Roaming, Held or Used; Locked is read from isUnlocked

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
