#pragma once
// The base of the splash lerpers, and the value holders that keep a start, an end and the current value.

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/feedback/ISplashLerper.h"

namespace game {

class SplashLerper : public ISplashLerper {
 public:
  int SplashIndex() const override { return splashIndex_; }
  void SetSplashIndex(int index) override { splashIndex_ = index; }
  float Duratrion() const override { return SplashDuration(); }
  std::function<void(float)>& SplashLoopEvent() override { return loopEvent_; }
  std::function<void()>& SplashStartEvent() override { return startEvent_; }
  std::function<void()>& SplashEndEvent() override { return endEvent_; }

  // Seconds of the splash. [Limits: > 0]
  virtual float SplashDuration() const = 0;

 private:
  int splashIndex_ = 0;
  std::function<void(float)> loopEvent_;
  std::function<void()> startEvent_;
  std::function<void()> endEvent_;
};

// Blends between two fixed 3D vectors.
class SplashLerper_Vector3 : public SplashLerper {
 public:
  SplashLerper_Vector3(engine::Vec3 start, engine::Vec3 end) : start_(start), end_(end), current_(start) {}
  engine::Vec3 Start() const { return start_; }
  engine::Vec3 End() const { return end_; }
  engine::Vec3 CurrentValue() const { return current_; }

 protected:
  void SetCurrentValue(engine::Vec3 value) { current_ = value; }

 private:
  engine::Vec3 start_, end_, current_;
};

// Blends between two fixed rotations.
class SplashLerper_Quaternioin : public SplashLerper {
 public:
  SplashLerper_Quaternioin(engine::Quat start, engine::Quat end) : start_(start), end_(end), current_(start) {}
  engine::Quat Start() const { return start_; }
  engine::Quat End() const { return end_; }
  engine::Quat CurrentValue() const { return current_; }

 protected:
  void SetCurrentValue(engine::Quat value) { current_ = value; }

 private:
  engine::Quat start_, end_, current_;
};

// Blends between values read each frame from two transforms (nullptr once their object is gone).
template <class T>
class SplashLerper_Transform : public SplashLerper {
 public:
  SplashLerper_Transform(engine::Transform* start, engine::Transform* end)
      : start_(start ? &start->object() : nullptr), end_(end ? &end->object() : nullptr) {}
  engine::Transform* Start() const { return start_ ? &start_->transform() : nullptr; }
  engine::Transform* End() const { return end_ ? &end_->transform() : nullptr; }
  T CurrentValue() const { return current_; }

 protected:
  void SetCurrentValue(T value) { current_ = value; }

 private:
  engine::Ref<engine::Object> start_, end_;
  T current_{};
};

// The target a concrete lerper writes to; empty when none was given or its object is gone.
class SplashTarget {
 public:
  explicit SplashTarget(engine::Transform* target) : object_(target ? &target->object() : nullptr) {}
  engine::Transform* get() const { return object_ ? &object_->transform() : nullptr; }

 private:
  engine::Ref<engine::Object> object_;
};

}  // namespace game
