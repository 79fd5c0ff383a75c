#pragma once
// A shared clip: keyed tracks and timed events over a length in seconds, a data asset
// ("anim/character/Run") that animation states and clips name as their motion, so that many objects
// play one clip. Content: {"class": "MotionClip", "id": ..., "fields": {"length", "tracks", "events"}}.

#include <vector>

#include "engine/anim/AnimationTrack.h"
#include "engine/anim/ClipEvent.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"

namespace engine {

class MotionClip : public DataAsset {
 public:
  // Seconds; 0 takes the time of the last key or event.
  float length = 0.f;
  std::vector<AnimationTrack> tracks;
  std::vector<ClipEvent> events;  // times in seconds into the clip

  float Length() const;

  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
