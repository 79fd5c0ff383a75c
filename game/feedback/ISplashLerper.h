#pragma once
// One splash: a timed interpolation that a Splasher runs and that applies its value each frame.

#include <functional>

namespace game {

class ISplashLerper {
 public:
  virtual ~ISplashLerper() = default;

  // The index the splasher runs this splash under.
  virtual int SplashIndex() const = 0;
  virtual void SetSplashIndex(int index) = 0;
  // Seconds from start to end. [Limits: > 0]
  virtual float Duratrion() const = 0;
  // Called once a frame with the progress t in [0, 1], linear in time.
  virtual void OnSplashLoop(float t) = 0;
  virtual void OnSplashEnd() = 0;
  virtual void OnSplashStart() = 0;
  // Optional callbacks: each frame with the raw progress, at the start, at a natural end.
  virtual std::function<void(float)>& SplashLoopEvent() = 0;
  virtual std::function<void()>& SplashStartEvent() = 0;
  virtual std::function<void()>& SplashEndEvent() = 0;
};

}  // namespace game
