#pragma once
// The base of the splash lerpers, and the value holders that keep a start, an end and the current
// value; the concrete splashes only say how they blend and where they write.

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/feedback/ISplashLerper.h"

namespace game {

// The target a concrete lerper writes to; empty when none was given or its object is gone.
class SplashTarget {
 public:
  explicit SplashTarget(engine::Transform* target) : object_(target ? &target->object() : nullptr) {}
  engine::Transform* get() const { return object_ ? &object_->transform() : nullptr; }

 private:
  engine::Ref<engine::Object> object_;
};

// What every splash has: its index, its callbacks, its duration and the transform it writes to.
class SplashLerper : public ISplashLerper {
 public:
  float duration = 0.f;          // seconds [Limits: > 0]
  SplashTarget targetTransform;  // where the concrete splash writes its value; may be empty

  int SplashIndex() const override { return splashIndex_; }
  void SetSplashIndex(int index) override { splashIndex_ = index; }
  float Duratrion() const override { return SplashDuration(); }
  std::function<void(float)>& SplashLoopEvent() override { return loopEvent_; }
  std::function<void()>& SplashStartEvent() override { return startEvent_; }
  std::function<void()>& SplashEndEvent() override { return endEvent_; }

  // Seconds of the splash: duration, unless a splash knows better. [Limits: > 0]
  virtual float SplashDuration() const { return duration; }
  void OnSplashEnd() override {}
  void OnSplashStart() override {}

 protected:
  explicit SplashLerper(float duration = 0.f, engine::Transform* target = nullptr)
      : duration(duration), targetTransform(target) {}

 private:
  int splashIndex_ = 0;
  std::function<void(float)> loopEvent_;
  std::function<void()> startEvent_;
  std::function<void()> endEvent_;
};

// Blends between two fixed values (vectors or rotations).
template <class T>
class SplashLerper_Value : public SplashLerper {
 public:
  SplashLerper_Value(T start, T end, float duration, engine::Transform* target = nullptr)
      : SplashLerper(duration, target), start_(start), end_(end), current_(start) {}
  T Start() const { return start_; }
  T End() const { return end_; }
  T CurrentValue() const { return current_; }

 protected:
  void SetCurrentValue(T value) { current_ = value; }

 private:
  T start_, end_, current_;
};
using SplashLerper_Vector3 = SplashLerper_Value<engine::Vec3>;
using SplashLerper_Quaternioin = SplashLerper_Value<engine::Quat>;

// Blends between values read each frame from two transforms (nullptr once their object is gone).
template <class T>
class SplashLerper_Transform : public SplashLerper {
 public:
  SplashLerper_Transform(engine::Transform* start, engine::Transform* end, float duration,
                         engine::Transform* target = nullptr)
      : SplashLerper(duration, target),
        start_(start ? &start->object() : nullptr),
        end_(end ? &end->object() : nullptr) {}
  engine::Transform* Start() const { return start_ ? &start_->transform() : nullptr; }
  engine::Transform* End() const { return end_ ? &end_->transform() : nullptr; }
  T CurrentValue() const { return current_; }

 protected:
  void SetCurrentValue(T value) { current_ = value; }

 private:
  engine::Ref<engine::Object> start_, end_;
  T current_{};
};

}  // namespace game
