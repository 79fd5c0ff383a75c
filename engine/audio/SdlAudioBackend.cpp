#include "engine/audio/SdlAudioBackend.h"

#include "engine/audio/MixerLibrary.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr int kRequestedFrequency = 44100;  // Hz
constexpr int kChunkFrames = 1024;          // device buffer, frames: about 23 ms at 44.1 kHz
}  // namespace

// When no device opens, the subsystem is shut down later, not here: shutting it down waits for
// SDL's device watch (a thread that wakes every 100 ms), and a game without a sound card would
// wait that long before its first frame.
SdlAudioBackend::OpenResult SdlAudioBackend::Open() {
  std::string missing;
  const MixerLibrary* mix = MixerLibrary::Get(missing);
  if (!mix) return {nullptr, std::move(missing), {}};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {nullptr, std::string("SDL audio: ") + SDL_GetError(), {}};
  if (mix->OpenAudio(kRequestedFrequency, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
    std::string message = std::string("SDL_mixer: ") + SDL_GetError();
    std::shared_ptr<void> subsystem(nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
    return {nullptr, std::move(message), std::move(subsystem)};
  }
  DeviceFormat device;
  Uint16 format = 0;
  mix->QuerySpec(&device.frequency, &format, &device.channels);
  device.format = format;
  std::string message = std::to_string(device.frequency) + " Hz, " + std::to_string(device.channels) + " channels";
  return {std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(*mix, device)), std::move(message), {}};
}

SdlAudioBackend::SdlAudioBackend(const MixerLibrary& mix, DeviceFormat device) : mix_(mix), device_(device) {
  mix_.AllocateChannels(kInitialChannels);
  generations_.assign(kInitialChannels, 0);
  paused_.assign(kInitialChannels, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
  mix_.HaltChannel(-1);
  for (auto& [key, converted] : chunks_) mix_.FreeChunk(converted.chunk);
  mix_.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Pitch is played by resampling: a clip made at 44.1 kHz and converted as if it had been made at
// 44.1 kHz × pitch comes out that much faster and higher. Each (clip, rate) is converted once.
Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClipPtr& clip, float pitch) {
  if (!clip || clip->sampleCount() == 0) return nullptr;
  const int rate =
      std::clamp(static_cast<int>(std::lround(clip->sampleRate() * static_cast<double>(pitch))), 1000, 768000);
  const auto key = std::make_pair(clip.get(), rate);
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk;

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, rate, device_.format, static_cast<Uint8>(device_.channels),
                        device_.frequency) < 0) {
    spdlog::warn("audio: cannot convert clip '{}' for the device: {}", clip->name(), SDL_GetError());
    return nullptr;
  }
  const std::size_t sourceBytes = clip->sampleCount() * sizeof(float);
  Converted& converted = chunks_[key];
  converted.clip = clip;
  converted.bytes.resize(sourceBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(converted.bytes.data(), clip->samples().data(), sourceBytes);
  std::size_t bytes = sourceBytes;
  if (cvt.needed) {
    cvt.buf = converted.bytes.data();
    cvt.len = static_cast<int>(sourceBytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      spdlog::warn("audio: cannot convert clip '{}' for the device: {}", clip->name(), SDL_GetError());
      chunks_.erase(key);
      return nullptr;
    }
    bytes = static_cast<std::size_t>(cvt.len_cvt);
  }
  converted.bytes.resize(bytes);
  converted.chunk = mix_.QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(bytes));
  return converted.chunk;
}

// A paused channel still counts as playing in SDL_mixer, so paused voices keep their channel.
int SdlAudioBackend::FreeChannel() {
  const int count = channelCount();
  for (int c = 0; c < count; ++c)
    if (!mix_.Playing(c)) return c;
  if (count >= kMaxChannels) return -1;
  const int grown = std::min(count * 2, kMaxChannels);
  mix_.AllocateChannels(grown);
  generations_.resize(static_cast<std::size_t>(grown), 0);
  paused_.resize(static_cast<std::size_t>(grown), 0);
  return count;
}

bool SdlAudioBackend::Owns(VoiceId voice) const {
  return voice && voice.slot < generations_.size() && generations_[voice.slot] == voice.generation;
}

// Balance rather than constant power: centred sounds keep their full level on both sides.
void SdlAudioBackend::ApplyMix(int channel, VoiceMix mix) {
  const float gain = std::clamp(mix.gain, 0.f, 1.f);
  const float pan = std::clamp(mix.pan, -1.f, 1.f);
  mix_.Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
  const float left = pan > 0.f ? 1.f - pan : 1.f;
  const float right = pan < 0.f ? 1.f + pan : 1.f;
  mix_.SetPanning(channel, static_cast<Uint8>(std::lround(left * 255.f)),
                  static_cast<Uint8>(std::lround(right * 255.f)));
}

VoiceId SdlAudioBackend::Start(const VoiceStart& start) {
  Mix_Chunk* chunk = ChunkFor(start.clip, std::max(start.pitch, 1e-3f));
  if (!chunk) return {};
  const int channel = FreeChannel();
  if (channel < 0) {
    if (!warnedFull_) spdlog::warn("audio: all {} channels are busy; further sounds are dropped", kMaxChannels);
    warnedFull_ = true;
    return {};
  }
  ApplyMix(channel, start.mix);
  if (mix_.PlayChannelTimed(channel, chunk, start.loop ? -1 : 0, -1) < 0) return {};
  const std::uint32_t generation = nextGeneration_++;
  generations_[static_cast<std::size_t>(channel)] = generation;
  paused_[static_cast<std::size_t>(channel)] = 0;
  return VoiceId{static_cast<std::uint32_t>(channel), generation};
}

void SdlAudioBackend::SetMix(VoiceId voice, VoiceMix mix) {
  if (Owns(voice)) ApplyMix(static_cast<int>(voice.slot), mix);
}

void SdlAudioBackend::Stop(VoiceId voice) {
  if (Owns(voice)) mix_.HaltChannel(static_cast<int>(voice.slot));
}

// The pause is remembered here rather than asked of SDL_mixer, which stamps a paused channel with
// SDL_GetTicks() and so takes a pause in the first millisecond after start-up for none.
void SdlAudioBackend::Pause(VoiceId voice) {
  if (!Owns(voice)) return;
  mix_.Pause(static_cast<int>(voice.slot));
  paused_[voice.slot] = 1;
}

void SdlAudioBackend::Resume(VoiceId voice) {
  if (!Owns(voice)) return;
  mix_.Resume(static_cast<int>(voice.slot));
  paused_[voice.slot] = 0;
}

VoiceState SdlAudioBackend::State(VoiceId voice) const {
  if (!Owns(voice)) return VoiceState::Stopped;
  const int channel = static_cast<int>(voice.slot);
  if (!mix_.Playing(channel)) return VoiceState::Stopped;
  return paused_[voice.slot] ? VoiceState::Paused : VoiceState::Playing;
}

}  // namespace engine
