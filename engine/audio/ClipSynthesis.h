#pragma once
// The game's sounds, synthesized from oscillators, noise and envelopes when first played: no sound files.

#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

inline constexpr int kSynthSampleRate = 44100;  // Hz, mono

// "chop", "mine", "pickup", "drop", "coin", "hit", "spell", "button", "swing", "step", "recruit",
// "win", "lose" (short one-shots) and "music" (a calm loop that joins its end to its start).
std::span<const std::string_view> StandardClipNames();
// The clip of that name, the same samples on every call; null for a name that is not standard.
AudioClipPtr SynthesizeStandardClip(std::string_view name);
// The same clip, its samples made on first use (by whoever plays it first); null likewise.
AudioClipPtr StandardClip(std::string_view name);

}  // namespace engine
