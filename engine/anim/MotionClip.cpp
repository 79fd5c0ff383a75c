/*
 * Works out how long a shared clip lasts and registers its content fields.
 */
#include "engine/anim/MotionClip.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"

namespace engine {

float MotionClip::Length() const {
  // A positive length wins over later keys: 1 with a last key at 1.5 gives 1, while 0 gives 1.5.
  if (length > 0.f) return length;
  float last = 0.f;
  for (const AnimationTrack& t : tracks) last = std::max(last, t.length());
  for (const ClipEvent& e : events) last = std::max(last, e.time);
  return last;
}

void MotionClip::RegisterClass(ClassRegistry& registry) {
  registry.Register<MotionClip>("MotionClip")
      .Fields("length", &MotionClip::length, "tracks", &MotionClip::tracks, "events", &MotionClip::events);
}

}  // namespace engine
