#pragma once
// Turns a particle emitter's start rotation (and optionally its shape) with a transform's heading.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class ParticleRotator : public engine::Component {
 public:
  static constexpr float kDegreesToRadians = 0.017453292f;

  float Offset = 0.f;  // degrees added to the heading
  // Whose local heading (y Euler angle) the particles follow.
  engine::Ref<engine::Object> TargetTransform;
  // Also turn the emitter's shape: tipped over by 90° about x, then turned to the heading about y.
  bool UpdateShapeRot = false;
  // The emitter on the same object, found when the component is created.
  engine::Ref<engine::ParticleSystem> ps;

  // The start rotation about y (radians) and the shape rotation (Euler degrees) last handed to the
  // emitter.
  float startRotationY = 0.f;
  engine::Vec3 shapeRotation{0.f};

  // The start rotation about y, radians, for a target heading of targetY degrees.
  static float StartRotationFor(float targetY, float offset) { return (targetY + offset) * kDegreesToRadians; }

  // Before the emitters' frame updates, so the particles of this frame take this frame's heading.
  int ExecutionOrder() const override { return -10; }

 protected:
  void Awake() override;
  void Update() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
