#pragma once
// A pooled pickup thrown onto the ground along an arc: not collectable in the air, collectable two
// frames after it lands, collected when a collider tagged "Catcher" with a carrier touches it.

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/PooledBehaviour.h"

namespace game {

class Container;

class PickupItem : public PooledBehaviour {
 public:
  static constexpr const char* kCatcherTag = "Catcher";
  static constexpr const char* kDeactive = "Deactive";  // the scheduled removal's name
  static constexpr const char* kFade = "Fade";          // the scheduled fading's name

  engine::Ref<engine::Animation> anim;  // its default clip plays on landing
  std::string idleAnimName;             // queued after the landing clip; empty for none
  engine::Ref<engine::Collider> col;    // the trigger, on the pickup's own object
  engine::Ref<engine::Object> graphic;  // the visible child that spins
  bool hasTimeLimit = false;
  float timeLimit = 10.f;  // seconds a landed pickup waits to be collected
  float fadeTime = 0.f;    // of those, the last seconds in which it shrinks away
  // Seconds → horizontal progress 0..1 (its last key's time is the throw's duration), height above
  // the target point (world units), spin factor.
  engine::AnimationCurve dropCurve;
  engine::AnimationCurve heightCurve;
  engine::AnimationCurve rotationSpeedCurve;
  engine::Vec3 rotationPower{1.f};         // per-axis weight of the random spin axis
  engine::Ref<engine::ParticleSystem> ps;  // glow while collectable; may be absent
  int Value = 1;                           // the amount this pickup carries

  engine::SequenceHandle CurrentDrop;  // the running throw, empty when none
  float dropDuration = 0.f;            // seconds, dropCurve's length, taken when the pool makes the copy

  // Called on a template: throws a copy from Position toward targetPos (world units) carrying value.
  PickupItem* Create(engine::Vec3 Position, engine::Vec3 targetPos, int value);
  // Throws again from where the pickup is now (a throw still running is stopped first).
  void _ThrowCurved(engine::Vec3 targetpos);
  // Makes it collectable (glow on, trigger on) or not.
  void ActivateCollider(bool active);
  // Cancels a scheduled removal and switches the pickup off, back to its pool.
  virtual void Deactive();
  // Cancels a scheduled removal and its fading, and shows the graphic at full size again.
  void CancelTimeLimit();
  // What touching the carrier does.
  virtual void Collect(Container& catcher) = 0;

  void ObjectInitiated() override;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Sequence ThrowCurved(engine::Vec3 targetpos);
  engine::Sequence FadeOut();

  engine::SequenceHandle fading_;
  engine::Vec3 graphicScale_{1.f};  // the graphic's own scale, taken when the pool makes the copy

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
