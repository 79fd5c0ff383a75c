#pragma once
// A bullet that flies a high arc (an arrow, a slung stone): along the quadratic curve from where it
// left to one unit above its target, bent CurveAmount above the midpoint, progressing by DropCurve.
// While the target lives the end follows it; a speed-based bullet keeps `speed` over the flat
// distance instead of taking DropCurve's own time.

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Math.h"
#include "game/army/Bullet.h"

namespace game {

class Bullet_Curved : public Bullet {
 public:
  float CurveAmount = 2.f;        // height of the arc's control point above the midpoint, world units
  engine::AnimationCurve DropCurve;  // seconds → progress 0..1; its last key's time is the flight time
  bool speedBased = false;
  float speed = 10.f;             // world units per second over the ground, when speedBased [Limits: > 0]

  float time = 0.f;               // seconds of DropCurve flown
  float duration = 0.f;           // DropCurve's length
  engine::Vec3 startPos{0.f};
  engine::Vec3 endPos{0.f};
  float speedMultiplier = 1.f;    // DropCurve seconds per second

  void ObjectInitiated() override;
  void Go() override;
  void Update() override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
