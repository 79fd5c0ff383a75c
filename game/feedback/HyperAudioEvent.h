#pragma once
// A sound event: a data asset that picks a clip and a volume and plays them through the scene's
// AudioManager. Gameplay components hold one and ask it to play; they never hold audio sources.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/feedback/ClipType.h"

namespace game {

class HyperAudioEvent : public engine::DataAsset {
 public:
  ClipType clipType = ClipType::sfx;
  // x: the lowest volume, y: the highest (0..1).
  engine::Vec2 volumeRange{1.f, 1.f};
  // The source that the latest play of this event returned (whoever started it), or empty.
  engine::Ref<engine::AudioSource> cachedSource;

  // A uniformly random volume in [volumeRange.x, volumeRange.y], drawn anew on every call.
  float volume() const;
  virtual bool loop() const { return false; }
  // The clip to play next.
  virtual engine::AudioClipPtr GetClip() = 0;

  // Plays the event without a position.
  void PlayClip();
  // Plays the event if SourcePosition (world) passes the manager's listener-area test.
  void PlayClip(engine::Vec3 SourcePosition);

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
