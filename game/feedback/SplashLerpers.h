#pragma once
// The splashes a Splasher runs: each blends one channel of a target transform (SplashChannels.h),
// between two fixed values or between two transforms read every frame.

#include "engine/core/Transform.h"
#include "game/feedback/SplashChannels.h"
#include "game/feedback/SplashLerper.h"

namespace game {

template <class Channel>
class SplashValueLerper : public SplashLerper_Value<typename Channel::Value> {
 public:
  using SplashLerper_Value<typename Channel::Value>::SplashLerper_Value;  // (start, end, duration, target)
  void OnSplashLoop(float t) override {
    this->SetCurrentValue(Channel::Blend(this->Start(), this->End(), t));
    if (engine::Transform* target = this->targetTransform.get()) Channel::Write(*target, this->CurrentValue());
  }
};

// The ends are read every frame, so the splash follows transforms that move while it runs; with
// one of them gone the splash leaves the value and the target where they were.
template <class Channel>
class SplashTransformLerper : public SplashLerper_Transform<typename Channel::Value> {
 public:
  using SplashLerper_Transform<typename Channel::Value>::SplashLerper_Transform;  // (start, end, duration, target)
  void OnSplashLoop(float t) override {
    engine::Transform* from = this->Start();
    engine::Transform* to = this->End();
    if (!from || !to) return;
    this->SetCurrentValue(Channel::Blend(Channel::Read(*from), Channel::Read(*to), t));
    if (engine::Transform* target = this->targetTransform.get()) Channel::Write(*target, this->CurrentValue());
  }
};

using SplashPositionLerper_Vector3 = SplashValueLerper<SplashPosition>;
using SplashPositionLerper_Transform = SplashTransformLerper<SplashPosition>;
using SplashRotationLerper_Vector3 = SplashValueLerper<SplashEuler>;
using SplashRotationLerper_Quaternioin = SplashValueLerper<SplashRotation>;
using SplashRotationLerper_Transform = SplashTransformLerper<SplashRotation>;
using SplashScaleLerper_Vector3 = SplashValueLerper<SplashScale>;
using SplashScaleLerper_Transform = SplashTransformLerper<SplashScale>;

}  // namespace game
