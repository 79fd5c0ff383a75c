#include "engine/anim/MotionClip.h"

#include <algorithm>

namespace engine {

float MotionClip::Length() const {
  if (length > 0.f) return length;
  float last = 0.f;
  for (const AnimationTrack& t : tracks) last = std::max(last, t.length());
  for (const ClipEvent& e : events) last = std::max(last, e.time);
  return last;
}

}  // namespace engine
