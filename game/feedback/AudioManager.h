#pragma once
// The scene's sound player: plays clips on pooled audio sources, one pool per category, created on
// first use as child objects; skips positioned sounds outside the area around the listener.

#include <map>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/feedback/AudioSourcePool.h"
#include "game/feedback/ClipType.h"

namespace game {

class AudioManager : public engine::Component {
 public:
  // The live manager, or empty.
  static inline engine::Ref<AudioManager> instance;

  // Size of the rectangle around the listener on the ground (x along world x, y along world z,
  // world units) inside which positioned sounds play; 0 leaves that axis unlimited.
  engine::Vec2 ListenerArea{0.f, 0.f};
  // The pools made so far, by category.
  std::map<ClipType, engine::Ref<AudioSourcePool>> Sources;
  // The scene's audio listener (its transform is the one the area test measures from), or empty.
  engine::Ref<engine::AudioListener> Listener;

  // Plays through the live manager; the source that plays, or nullptr (no manager).
  static engine::AudioSource* PlayClip(engine::AudioClipPtr targetClip, ClipType clipType, float volume, bool loop);
  // The same, only if PlayPos (world) passes the listener-area test; nullptr otherwise.
  static engine::AudioSource* PlayClip(engine::AudioClipPtr targetClip, ClipType clipType, engine::Vec3 PlayPos,
                                       float volume, bool loop);
  // Stops a looping source that a play of that category returned; a one-shot is left to finish.
  static void StopSource(ClipType type, engine::AudioSource* source);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::AudioSource* _PlayClip(engine::AudioClipPtr targetClip, ClipType clipType, float volume, bool loop);
  engine::AudioSource* _PlayClip(engine::AudioClipPtr targetClip, ClipType clipType, engine::Vec3 PlayPos, float volume,
                                 bool loop);
  void _StopSource(ClipType type, engine::AudioSource& source);
  AudioSourcePool& SpawnPool(ClipType type);
  bool InListenerArea(engine::Vec3 position) const;
  void FollowSoundSwitch();

  bool duplicate_ = false;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
