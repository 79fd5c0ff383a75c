/*
 * Describes the sound event assets, the audio components and the vibration component to the class
 * registry, giving each its base, its fields and the operations that can be called by name. The
 * quoted strings are the registered names and are separate from the C++ identifiers, so renaming a
 * member does not change its string. State built up while running, such as AudioManager's Sources,
 * is not listed.
 */
#include "game/feedback/FeedbackClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "game/feedback/AnimatorAudioPlayer.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/AudioPlayer.h"
#include "game/feedback/AudioSourcePool.h"
#include "game/feedback/AudioTest.h"
#include "game/feedback/HyperAudioEvent_Random.h"
#include "game/feedback/HyperAudioEvent_Sequenced.h"
#include "game/feedback/HyperAudioEvent_Simple.h"
#include "game/feedback/HyperAudioEvent_loop.h"
#include "game/feedback/VibrationManager.h"

namespace game {

namespace {

void RegisterSoundEvents(engine::ClassRegistry& r) {
  // The enum's value names are registered ahead of the event class that has the clipType field.
  engine::EnumRegistry::Global().Register<ClipType>("ClipType", {{"music", ClipType::music}, {"sfx", ClipType::sfx}});
  // clipType and volumeRange are registered once, on this base; the variants below add only what
  // is their own. PlayClip goes through a lambda that calls it without arguments and drops any
  // result, which gives the operation a plain void signature.
  r.Register<HyperAudioEvent>("HyperAudioEvent")
      .Base<engine::DataAsset>()
      .Field("clipType", &HyperAudioEvent::clipType)
      .Field("volumeRange", &HyperAudioEvent::volumeRange)
      .Operation("PlayClip", std::function<void(HyperAudioEvent&)>([](HyperAudioEvent& e) { e.PlayClip(); }));
  r.Register<HyperAudioEvent_Simple>("HyperAudioEvent_Simple")
      .Base<HyperAudioEvent>()
      .Field("clip", &HyperAudioEvent_Simple::clip);
  r.Register<HyperAudioEvent_Random>("HyperAudioEvent_Random")
      .Base<HyperAudioEvent>()
      .Field("clips", &HyperAudioEvent_Random::clips);
  r.Register<HyperAudioEvent_Sequenced>("HyperAudioEvent_Sequenced")
      .Base<HyperAudioEvent>()
      .Field("clips", &HyperAudioEvent_Sequenced::clips);
  // The loop event also offers StopAudio and SetVolume, since a looping sound has to be ended and
  // adjusted after it starts.
  r.Register<HyperAudioEvent_loop>("HyperAudioEvent_loop")
      .Base<HyperAudioEvent>()
      .Field("clip", &HyperAudioEvent_loop::clip)
      .Operation("StopAudio", &HyperAudioEvent_loop::StopAudio)
      .Operation("SetVolume", &HyperAudioEvent_loop::SetVolume);
}

void RegisterPlayers(engine::ClassRegistry& r) {
  r.Register<AudioManager>("AudioManager")
      .Base<engine::Component>()
      .Field("ListenerArea", &AudioManager::ListenerArea)
      .Field("Listener", &AudioManager::Listener);
  // EmptySources is left out: Play refills it by asking the sources in AllSource whether they are
  // idle.
  r.Register<AudioSourcePool>("AudioSourcePool")
      .Base<engine::Component>()
      .Field("AllSource", &AudioSourcePool::AllSource)
      .Operation("Initiate", &AudioSourcePool::Initiate);
  r.Register<AudioPlayer>("AudioPlayer")
      .Base<engine::Component>()
      .Field("audioSource", &AudioPlayer::audioSource)
      .Operation("ChangeMute", &AudioPlayer::ChangeMute);
  // PlayAudio takes the clip as its argument, so the caller chooses the sound and the component
  // stores only its mute flag.
  r.Register<AnimatorAudioPlayer>("AnimatorAudioPlayer")
      .Base<engine::Component>()
      .Field("mute", &AnimatorAudioPlayer::mute)
      .Operation("PlayAudio", &AnimatorAudioPlayer::PlayAudio)
      .Operation("StopAudio", &AnimatorAudioPlayer::StopAudio);
  r.Register<AudioTest>("AudioTest")
      .Base<engine::Component>()
      .Field("testEvent", &AudioTest::testEvent)
      .Field("loopEvent", &AudioTest::loopEvent)
      .Field("loopVolume", &AudioTest::loopVolume);
}

// Scene-wired events (buttons, animation events) can ask for a pulse by its name.
void RegisterHaptics(engine::ClassRegistry& r) {
  using Op = std::function<void(VibrationManager&)>;
  // The pulses are static functions, so each is wrapped in a lambda that takes the component and
  // ignores it, giving the registry a callable in the per-object form.
  r.Register<VibrationManager>("VibrationManager")
      .Base<engine::Component>()
      .Field("minInterval", &VibrationManager::minInterval)
      .Operation("TICK", Op([](VibrationManager&) { VibrationManager::TICK(); }))
      .Operation("CLICK", Op([](VibrationManager&) { VibrationManager::CLICK(); }))
      .Operation("HEAVY_CLICK", Op([](VibrationManager&) { VibrationManager::HEAVY_CLICK(); }))
      .Operation("DOUBLE_CLICK", Op([](VibrationManager&) { VibrationManager::DOUBLE_CLICK(); }))
      .Operation("Cancel", &VibrationManager::Cancel);
}

}  // namespace

// Sound events go first, so the event classes are already registered when RegisterPlayers reaches
// AudioTest, whose fields refer to them.
void RegisterFeedbackClasses(engine::ClassRegistry& registry) {
  RegisterSoundEvents(registry);
  RegisterPlayers(registry);
  RegisterHaptics(registry);
}

}  // namespace game
