#pragma once
// The one-shot player of the scene: plays clips for animation events on one fixed audio source and
// keeps its own saved mute switch (the mute button's).

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AudioPlayer : public engine::Component {
 public:
  // Preference key of the mute switch: 1 muted, 0 not.
  static constexpr const char* kMuteKey = "AudioPlayer";

  // The live player, or empty.
  static inline engine::Ref<AudioPlayer> Instance;

  engine::Ref<engine::AudioSource> audioSource;

  // The saved switch, read from and written to the store directly: true exactly when it holds 1.
  bool SettingMute() const;
  void SetSettingMute(bool muted);

  // Plays the clip once on the live player's source, over whatever it plays; nothing without one.
  static void Play(engine::AudioClipPtr clip);
  // Stops the live player's source; nothing without one.
  static void Stop();
  // Flips the saved switch and mutes or unmutes the source to match.
  void ChangeMute();

 protected:
  void Awake() override;
  void OnDestroy() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
