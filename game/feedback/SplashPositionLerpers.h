/*
 * Both splashes clamp the progress they are given, blend two positions, keep the result as the
 * current value and write it to the target if there is one.
 */
#pragma once
// Splashes that move a target's world position, between two points or two moving transforms.

#include "game/feedback/SplashLerper.h"

namespace game {

class SplashPositionLerper_Vector3 : public SplashLerper_Vector3 {
 public:
  // Hides the base member of the same name; Duratrion() reaches this one through the
  // SplashDuration override.
  float duration;  // seconds
  SplashTarget targetTransform;

  SplashPositionLerper_Vector3(engine::Vec3 startPosition, engine::Vec3 endPosition, float duration,
                               engine::Transform* targetTransform = nullptr)
      : SplashLerper_Vector3(startPosition, endPosition), duration(duration), targetTransform(targetTransform) {}

  float SplashDuration() const override { return duration; }
  // From x = 0 to x = 4, t = 0.5 gives 2, and t = 1.2 is clamped to give 4.
  void OnSplashLoop(float t) override;
  void OnSplashEnd() override {}
  void OnSplashStart() override {}
};

class SplashPositionLerper_Transform : public SplashLerper_Transform<engine::Vec3> {
 public:
  float duration;  // seconds
  SplashTarget targetTransform;

  SplashPositionLerper_Transform(engine::Transform* startTransform, engine::Transform* endTransform, float duration,
                                 engine::Transform* targetTransform = nullptr)
      : SplashLerper_Transform(startTransform, endTransform), duration(duration), targetTransform(targetTransform) {}

  float SplashDuration() const override { return duration; }
  // If the end moves from x = 4 to x = 6 during the run, t = 0.5 gives 3 with the start at 0.
  void OnSplashLoop(float t) override;
  void OnSplashEnd() override {}
  void OnSplashStart() override {}
};

}  // namespace game
