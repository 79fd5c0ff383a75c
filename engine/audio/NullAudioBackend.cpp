#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace engine {

NullAudioBackend::NullAudioBackend(std::function<double()> clock) : clock_(std::move(clock)) {}

// A voice is live until it is stopped or its end time passes; a paused voice keeps the time it had
// left and a looping one never ends by itself. An ended voice's place is taken by the next start.
const NullAudioBackend::Voice* NullAudioBackend::Live(VoiceId voice) const {
  if (!voice || voice.slot >= voices_.size()) return nullptr;
  const Voice& v = voices_[voice.slot];
  if (v.generation != voice.generation || v.stopped) return nullptr;
  if (v.paused || v.loop || clock_() < v.endTime) return &v;
  return nullptr;
}

VoiceId NullAudioBackend::Start(const VoiceStart& start) {
  if (!start.clip) return {};
  std::uint32_t slot = 0;
  while (slot < voices_.size() && Live(VoiceId{slot, voices_[slot].generation})) ++slot;
  if (slot == voices_.size()) voices_.emplace_back();
  Voice& v = voices_[slot];
  v.generation = nextGeneration_++;
  v.clip = start.clip;
  v.mix = start.mix;
  v.loop = start.loop;
  v.stopped = false;
  v.paused = false;
  v.endTime = clock_() + start.clip->length() / std::max(start.pitch, 1e-3f);
  v.remaining = 0.0;
  return VoiceId{slot, v.generation};
}

void NullAudioBackend::SetMix(VoiceId voice, VoiceMix mix) {
  if (Voice* v = Live(voice)) v->mix = mix;
}

void NullAudioBackend::Stop(VoiceId voice) {
  if (Voice* v = Live(voice)) {
    v->stopped = true;
    v->clip.reset();
  }
}

void NullAudioBackend::Pause(VoiceId voice) {
  Voice* v = Live(voice);
  if (!v || v->paused) return;
  v->remaining = v->endTime - clock_();
  v->paused = true;
}

void NullAudioBackend::Resume(VoiceId voice) {
  Voice* v = Live(voice);
  if (!v || !v->paused) return;
  v->endTime = clock_() + v->remaining;
  v->paused = false;
}

VoiceState NullAudioBackend::State(VoiceId voice) const {
  const Voice* v = Live(voice);
  if (!v) return VoiceState::Stopped;
  return v->paused ? VoiceState::Paused : VoiceState::Playing;
}

std::optional<VoiceMix> NullAudioBackend::MixOf(VoiceId voice) const {
  if (const Voice* v = Live(voice)) return v->mix;
  return std::nullopt;
}

AudioClipPtr NullAudioBackend::ClipOf(VoiceId voice) const {
  const Voice* v = Live(voice);
  return v ? v->clip : nullptr;
}

}  // namespace engine
