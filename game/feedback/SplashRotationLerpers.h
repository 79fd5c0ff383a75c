#pragma once
// Splashes that turn a target in world space: between Euler triples, two rotations or two transforms.

#include "game/feedback/SplashLerper.h"

namespace game {

// Blends the Euler angles (degrees) component by component; no wrapping at 360.
class SplashRotationLerper_Vector3 : public SplashLerper_Vector3 {
 public:
  float duration;  // seconds
  SplashTarget targetTransform;

  SplashRotationLerper_Vector3(engine::Vec3 startPosition, engine::Vec3 endPosition, float duration,
                               engine::Transform* targetTransform = nullptr)
      : SplashLerper_Vector3(startPosition, endPosition), duration(duration), targetTransform(targetTransform) {}

  float SplashDuration() const override { return duration; }
  void OnSplashLoop(float t) override;
  void OnSplashEnd() override {}
  void OnSplashStart() override {}
};

class SplashRotationLerper_Quaternioin : public SplashLerper_Quaternioin {
 public:
  float duration;  // seconds
  SplashTarget targetTransform;

  SplashRotationLerper_Quaternioin(engine::Quat start, engine::Quat end, float duration,
                                   engine::Transform* targetTransform = nullptr)
      : SplashLerper_Quaternioin(start, end), duration(duration), targetTransform(targetTransform) {}

  float SplashDuration() const override { return duration; }
  void OnSplashLoop(float t) override;
  void OnSplashEnd() override {}
  void OnSplashStart() override {}
};

class SplashRotationLerper_Transform : public SplashLerper_Transform<engine::Quat> {
 public:
  float duration;  // seconds
  SplashTarget targetTransform;

  SplashRotationLerper_Transform(engine::Transform* start, engine::Transform* end, float duration,
                                 engine::Transform* targetTransform = nullptr)
      : SplashLerper_Transform(start, end), duration(duration), targetTransform(targetTransform) {}

  float SplashDuration() const override { return duration; }
  void OnSplashLoop(float t) override;
  void OnSplashEnd() override {}
  void OnSplashStart() override {}
};

// The normalised linear blend of two rotations along the shorter way, with t clamped to [0, 1].
engine::Quat SplashRotationBlend(engine::Quat a, engine::Quat b, float t);

}  // namespace game
