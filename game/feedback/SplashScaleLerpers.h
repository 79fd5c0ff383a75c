/*
 * Both lerpers turn a step's t into a scale and differ only in where the two end scales come from.
 * Their start and end hooks are empty, so all the work happens in OnSplashLoop and the target
 * keeps the scale of the last step.
 */
#pragma once
// Splashes that scale a target locally, between two scales or two transforms' current local scales.

#include "game/feedback/SplashLerper.h"

namespace game {

class SplashScaleLerper_Vector3 : public SplashLerper_Vector3 {
 public:
  float duration;  // seconds
  // Optional: without a target the steps still update CurrentValue().
  SplashTarget targetTransform;

  SplashScaleLerper_Vector3(engine::Vec3 start, engine::Vec3 end, float duration,
                            engine::Transform* targetTransform = nullptr)
      : SplashLerper_Vector3(start, end), duration(duration), targetTransform(targetTransform) {}

  float SplashDuration() const override { return duration; }
  void OnSplashLoop(float t) override;
  void OnSplashEnd() override {}
  void OnSplashStart() override {}
};

class SplashScaleLerper_Transform : public SplashLerper_Transform<engine::Vec3> {
 public:
  float duration;  // seconds
  SplashTarget targetTransform;

  // Despite the parameter names, only the two transforms' local scales are read, again on each
  // step.
  SplashScaleLerper_Transform(engine::Transform* startPosition, engine::Transform* endPosition, float duration,
                              engine::Transform* targetTransform = nullptr)
      : SplashLerper_Transform(startPosition, endPosition), duration(duration), targetTransform(targetTransform) {}

  float SplashDuration() const override { return duration; }
  void OnSplashLoop(float t) override;
  void OnSplashEnd() override {}
  void OnSplashStart() override {}
};

}  // namespace game
