#include "engine/audio/ClipSynthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;
constexpr double kRate = kSynthSampleRate;

constexpr std::array<std::string_view, 14> kNames = {"chop",   "mine",  "pickup", "drop",    "coin", "hit",  "spell",
                                                     "button", "swing", "step",   "recruit", "win",  "lose", "music"};

// White noise from xorshift32: the same numbers on every platform and standard library.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (2.f / 16777216.f) - 1.f;
  }

 private:
  std::uint32_t state_;
};

// One-pole low-pass filter; cutoff in Hz.
class LowPass {
 public:
  float Process(float x, double cutoffHz) {
    if (cutoffHz != cutoff_) {
      cutoff_ = cutoffHz;
      a_ = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / kRate));
    }
    y_ += a_ * (x - y_);
    return y_;
  }

 private:
  double cutoff_ = -1.0;
  float a_ = 0.f;
  float y_ = 0.f;
};

// A buffer that sounds are mixed into. A looping track wraps what runs past its end back to its
// start, which is exactly what a listener hears when the loop comes round, so the seam is silent.
class Track {
 public:
  Track(double seconds, bool loops) : samples_(static_cast<std::size_t>(std::lround(seconds * kRate))), loops_(loops) {}

  void Add(std::size_t i, double v) {
    if (loops_)
      i %= samples_.size();
    else if (i >= samples_.size())
      return;
    samples_[i] += static_cast<float>(v);
  }
  std::vector<float>& samples() { return samples_; }

 private:
  std::vector<float> samples_;
  bool loops_;
};

enum class Envelope {
  Pluck,  // linear attack, then exponential decay with time constant tau
  Pad     // raised-cosine attack, sustain, raised-cosine release over the last `release` seconds
};

// One oscillator voice: a sine with optional harmonics, frequency modulation, an exponential sweep
// and vibrato. Times in seconds, frequencies in Hz.
struct Tone {
  double start = 0.0;
  double duration = 0.1;
  double freqFrom = 440.0;
  double freqTo = 0.0;  // 0: no sweep
  double amp = 0.5;
  Envelope envelope = Envelope::Pluck;
  double attack = 0.002;
  double tau = 0.1;
  double release = 0.0;
  double h2 = 0.0, h3 = 0.0;                   // amplitudes of the 2nd and 3rd harmonics, relative
  double fmRatio = 0.0, fmIndex = 0.0;         // modulator frequency / carrier frequency; peak index
  double vibratoHz = 0.0, vibratoDepth = 0.0;  // depth as a fraction of the frequency
};

double RaisedCosine(double x) { return 0.5 - 0.5 * std::cos(kPi * std::clamp(x, 0.0, 1.0)); }

// The envelope walks sample by sample: an exponential decay is one multiplication per sample, and
// the cosine ramps of a pad are only computed while it ramps.
class EnvelopeWalk {
 public:
  explicit EnvelopeWalk(const Tone& tone) : tone_(tone), decayStep_(std::exp(-1.0 / (tone.tau * kRate))) {}

  double At(double t) {
    if (tone_.envelope == Envelope::Pad) {
      double v = 1.0;
      if (t < tone_.attack) v *= RaisedCosine(t / tone_.attack);
      if (tone_.duration - t < tone_.release) v *= RaisedCosine((tone_.duration - t) / tone_.release);
      return v;
    }
    double v;
    if (t < tone_.attack) {
      v = t / tone_.attack;
    } else {
      v = decay_;
      decay_ *= decayStep_;
    }
    // A plucked voice is cut at its duration; the last 10 ms fade so the cut does not click.
    if (tone_.duration - t < 0.01) v *= std::max(0.0, (tone_.duration - t) / 0.01);
    return v;
  }

 private:
  const Tone& tone_;
  double decayStep_;
  double decay_ = 1.0;
};

double Wrap(double phase) { return phase >= kTwoPi ? phase - kTwoPi : phase; }

void AddTone(Track& track, const Tone& tone) {
  const auto first = static_cast<std::size_t>(std::lround(tone.start * kRate));
  const auto count = static_cast<std::size_t>(std::lround(tone.duration * kRate));
  const double to = tone.freqTo > 0 ? tone.freqTo : tone.freqFrom;
  // The exponential sweep grows the frequency by the same factor every sample.
  const double growth = std::pow(to / tone.freqFrom, 1.0 / (tone.duration * kRate));
  EnvelopeWalk envelope(tone);
  double swept = tone.freqFrom;
  double phase = 0.0, modPhase = 0.0;
  for (std::size_t i = 0; i < count; ++i, swept *= growth) {
    const double t = static_cast<double>(i) / kRate;
    double f = swept;
    if (tone.vibratoHz > 0) f *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
    const double env = envelope.At(t);
    const double fm = tone.fmIndex > 0 ? tone.fmIndex * env * std::sin(modPhase) : 0.0;
    double v = std::sin(phase + fm);
    if (tone.h2 > 0) v += tone.h2 * std::sin(2 * phase);
    if (tone.h3 > 0) v += tone.h3 * std::sin(3 * phase);
    track.Add(first + i, tone.amp * env * v);
    phase = Wrap(phase + kTwoPi * f / kRate);
    if (tone.fmIndex > 0) modPhase = Wrap(modPhase + kTwoPi * f * tone.fmRatio / kRate);
  }
}

// Filtered noise: a band between highPass and a low-pass cutoff that moves from cutoffFrom to
// cutoffTo (or rises to cutoffTo and falls back when it arches).
struct NoiseBurst {
  double start = 0.0;
  double duration = 0.1;
  double amp = 0.5;
  double attack = 0.001;
  double tau = 0.02;
  bool swell = false;  // sin² envelope over the whole duration instead of attack and decay
  double cutoffFrom = 2000.0, cutoffTo = 0.0;
  bool arch = false;
  double highPass = 0.0;
  std::uint32_t seed = 1;
};

void AddNoise(Track& track, const NoiseBurst& burst) {
  const auto first = static_cast<std::size_t>(std::lround(burst.start * kRate));
  const auto count = static_cast<std::size_t>(std::lround(burst.duration * kRate));
  const double to = burst.cutoffTo > 0 ? burst.cutoffTo : burst.cutoffFrom;
  Noise noise(burst.seed);
  LowPass low, lowForHigh;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double u = t / burst.duration;
    const double cutoff = burst.arch ? burst.cutoffFrom + (to - burst.cutoffFrom) * std::sin(kPi * u)
                                     : burst.cutoffFrom + (to - burst.cutoffFrom) * u;
    float x = low.Process(noise.Next(), cutoff);
    if (burst.highPass > 0) x -= lowForHigh.Process(x, burst.highPass);
    double env;
    if (burst.swell) {
      const double s = std::sin(kPi * u);
      env = s * s;
    } else {
      env = (t < burst.attack ? t / burst.attack : std::exp(-(t - burst.attack) / burst.tau)) *
            std::clamp((burst.duration - t) / 0.005, 0.0, 1.0);
    }
    track.Add(first + i, burst.amp * env * x);
  }
}

struct Finish {
  float peak = 0.8f;  // the loudest sample after normalising
  float drive = 0.f;  // soft saturation (tanh) before normalising; 0: none
  bool fades = true;  // 1 ms fade in and 8 ms fade out, so a one-shot starts and ends at rest
};

std::vector<float> Finished(Track& track, Finish finish) {
  std::vector<float>& s = track.samples();
  if (finish.drive > 0)
    for (float& x : s) x = std::tanh(finish.drive * x);
  if (finish.fades) {
    const std::size_t in = std::min<std::size_t>(s.size(), kSynthSampleRate / 1000);
    const std::size_t out = std::min<std::size_t>(s.size(), kSynthSampleRate * 8 / 1000);
    for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
  }
  float loudest = 0.f;
  for (float x : s) loudest = std::max(loudest, std::abs(x));
  if (loudest > 0.f)
    for (float& x : s) x *= finish.peak / loudest;
  return std::move(s);
}

// Equal-tempered note frequencies (Hz) used below.
constexpr double kC3 = 130.81, kE3 = 164.81, kG3 = 196.00, kA2 = 110.00, kF2 = 87.31, kG2 = 98.00, kB2 = 123.47,
                 kD3 = 146.83;
constexpr double kC4 = 261.63, kEb4 = 311.13, kE4 = 329.63, kG4 = 392.00, kA4 = 440.00;
constexpr double kC5 = 523.25, kD5 = 587.33, kE5 = 659.25, kG5 = 783.99, kA5 = 880.00, kC6 = 1046.50;

// A blunt wooden knock: a falling low tone under a short burst of band-limited noise.
Finish Chop(Track& t) {
  AddTone(t, {.duration = 0.24, .freqFrom = 190, .freqTo = 110, .amp = 0.7, .attack = 0.001, .tau = 0.045, .h2 = 0.3});
  AddNoise(t, {.duration = 0.12,
               .amp = 0.6,
               .attack = 0.0005,
               .tau = 0.018,
               .cutoffFrom = 2500,
               .cutoffTo = 800,
               .highPass = 300,
               .seed = 11});
  AddTone(t, {.duration = 0.03, .freqFrom = 900, .freqTo = 700, .amp = 0.25, .attack = 0.0005, .tau = 0.006});
  return {};
}

// A pick on stone: an inharmonic metallic ring (frequency modulation) and a sharp tick.
Finish Mine(Track& t) {
  AddTone(
      t,
      {.duration = 0.4, .freqFrom = 1250, .amp = 0.5, .attack = 0.0005, .tau = 0.09, .fmRatio = 1.41, .fmIndex = 2.5});
  AddTone(t, {.duration = 0.3, .freqFrom = 2730, .amp = 0.25, .attack = 0.0005, .tau = 0.05});
  AddNoise(
      t,
      {.duration = 0.02, .amp = 0.5, .attack = 0.0002, .tau = 0.004, .cutoffFrom = 8000, .highPass = 2000, .seed = 23});
  return {};
}

// A bright upward blip.
Finish Pickup(Track& t) {
  AddTone(t, {.duration = 0.16, .freqFrom = 660, .freqTo = 1320, .amp = 0.6, .attack = 0.004, .tau = 0.06, .h2 = 0.15});
  return {.peak = 0.7f};
}

// A soft falling plop with a muffled thud.
Finish Drop(Track& t) {
  AddTone(t, {.duration = 0.2, .freqFrom = 420, .freqTo = 160, .amp = 0.7, .attack = 0.002, .tau = 0.05, .h2 = 0.2});
  AddNoise(t, {.duration = 0.08, .amp = 0.3, .tau = 0.02, .cutoffFrom = 900, .cutoffTo = 300, .seed = 31});
  return {};
}

// Two bell-like notes a fourth apart, the second ringing longer.
Finish Coin(Track& t) {
  AddTone(
      t,
      {.duration = 0.1, .freqFrom = 987.77, .amp = 0.45, .attack = 0.001, .tau = 0.06, .fmRatio = 3.5, .fmIndex = 0.8});
  AddTone(t, {.start = 0.075,
              .duration = 0.375,
              .freqFrom = 1318.51,
              .amp = 0.55,
              .attack = 0.001,
              .tau = 0.12,
              .fmRatio = 3.5,
              .fmIndex = 0.8});
  return {.peak = 0.7f};
}

// A punch: a low thump dropping in pitch, noise, and a little saturation.
Finish Hit(Track& t) {
  AddTone(t, {.duration = 0.2, .freqFrom = 120, .freqTo = 50, .amp = 0.8, .attack = 0.001, .tau = 0.05});
  AddNoise(t, {.duration = 0.1, .amp = 0.6, .tau = 0.025, .cutoffFrom = 1800, .cutoffTo = 400, .seed = 41});
  return {.peak = 0.85f, .drive = 1.6f};
}

// A rising shimmer with sparkles on top.
Finish Spell(Track& t) {
  AddTone(t, {.duration = 0.75,
              .freqFrom = 400,
              .freqTo = 1200,
              .amp = 0.45,
              .attack = 0.06,
              .tau = 0.35,
              .fmRatio = 2,
              .fmIndex = 1.5,
              .vibratoHz = 7,
              .vibratoDepth = 0.01});
  const double sparkles[] = {1567.98, 1760.0, 2093.0, 2349.32, 2637.02};
  for (int i = 0; i < 5; ++i)
    AddTone(
        t,
        {.start = 0.1 * (i + 1), .duration = 0.2, .freqFrom = sparkles[i], .amp = 0.15, .attack = 0.002, .tau = 0.08});
  return {.peak = 0.7f};
}

// A short, dry interface click.
Finish Button(Track& t) {
  AddTone(t,
          {.duration = 0.07, .freqFrom = 1500, .freqTo = 1400, .amp = 0.6, .attack = 0.0005, .tau = 0.012, .h2 = 0.2});
  return {.peak = 0.6f};
}

// A whoosh: noise swelling and fading while its brightness arches.
Finish Swing(Track& t) {
  AddNoise(t, {.duration = 0.3,
               .amp = 0.7,
               .swell = true,
               .cutoffFrom = 500,
               .cutoffTo = 2600,
               .arch = true,
               .highPass = 200,
               .seed = 47});
  return {.peak = 0.6f};
}

// A quiet footstep on grass.
Finish Step(Track& t) {
  AddNoise(t, {.duration = 0.1, .amp = 0.5, .tau = 0.02, .cutoffFrom = 350, .seed = 53});
  AddTone(t, {.duration = 0.1, .freqFrom = 85, .freqTo = 60, .amp = 0.5, .attack = 0.001, .tau = 0.025});
  return {.peak = 0.45f};
}

// A quick major arpeggio: a soldier joins.
Finish Recruit(Track& t) {
  const double notes[] = {kC5, kE5, kG5};
  for (int i = 0; i < 3; ++i)
    AddTone(t, {.start = 0.1 * i,
                .duration = 0.35,
                .freqFrom = notes[i],
                .amp = 0.4,
                .attack = 0.003,
                .tau = 0.12,
                .h2 = 0.25,
                .h3 = 0.1});
  AddTone(t, {.start = 0.3, .duration = 0.25, .freqFrom = kC6, .amp = 0.3, .attack = 0.003, .tau = 0.15, .h2 = 0.2});
  return {.peak = 0.7f};
}

// A rising fanfare that settles on a held major chord.
Finish Win(Track& t) {
  const double notes[] = {kC5, kE5, kG5, kC6};
  for (int i = 0; i < 4; ++i)
    AddTone(t, {.start = 0.13 * i,
                .duration = i == 3 ? 1.0 : 0.4,
                .freqFrom = notes[i],
                .amp = 0.4,
                .attack = 0.003,
                .tau = i == 3 ? 0.45 : 0.2,
                .h2 = 0.3,
                .h3 = 0.1});
  for (double f : {kC4, kE4, kG4})
    AddTone(t, {.start = 0.39, .duration = 1.0, .freqFrom = f, .amp = 0.15, .attack = 0.05, .tau = 0.6, .h2 = 0.2});
  return {.peak = 0.75f};
}

// A slow falling minor line whose last note sags.
Finish Lose(Track& t) {
  AddTone(t, {.duration = 0.4, .freqFrom = kG4, .amp = 0.45, .attack = 0.004, .tau = 0.18, .h2 = 0.2, .h3 = 0.15});
  AddTone(t, {.start = 0.28,
              .duration = 0.4,
              .freqFrom = kEb4,
              .amp = 0.45,
              .attack = 0.004,
              .tau = 0.18,
              .h2 = 0.2,
              .h3 = 0.15});
  AddTone(t, {.start = 0.56,
              .duration = 0.84,
              .freqFrom = kC4,
              .freqTo = 250,
              .amp = 0.45,
              .attack = 0.004,
              .tau = 0.35,
              .h2 = 0.2,
              .h3 = 0.15});
  AddTone(t, {.start = 0.56, .duration = 0.84, .freqFrom = kC3, .amp = 0.2, .attack = 0.01, .tau = 0.4});
  return {.peak = 0.75f};
}

// Four bars of 2 s (C, Am, F, G): soft pads, a bass note per bar and a gentle plucked melody on
// the beats. Every voice that rings past the end continues at the start, so the loop has no seam.
constexpr double kBar = 2.0, kBeat = 0.5;  // seconds

Finish Music(Track& t) {
  const double chords[4][3] = {{kC3, kE3, kG3}, {kA2, kC3, kE3}, {kF2, kA2, kC3}, {kG2, kB2, kD3}};
  const double melody[4][4] = {{kE5, kG5, kA5, kG5}, {kE5, kC5, kD5, kE5}, {kC5, kA4, kC5, kD5}, {kD5, kG5, kE5, kD5}};
  for (int bar = 0; bar < 4; ++bar) {
    const double at = bar * kBar;
    for (double f : chords[bar])
      AddTone(t, {.start = at,
                  .duration = kBar + 0.6,
                  .freqFrom = f,
                  .amp = 0.12,
                  .envelope = Envelope::Pad,
                  .attack = 0.5,
                  .release = 0.9,
                  .h2 = 0.25});
    AddTone(t, {.start = at,
                .duration = 1.8,
                .freqFrom = chords[bar][0] / 2,
                .amp = 0.22,
                .attack = 0.01,
                .tau = 0.6,
                .h2 = 0.3});
    for (int beat = 0; beat < 4; ++beat)
      AddTone(t, {.start = at + beat * kBeat,
                  .duration = 1.2,
                  .freqFrom = melody[bar][beat],
                  .amp = 0.13,
                  .attack = 0.004,
                  .tau = 0.35,
                  .h2 = 0.2});
  }
  return {.peak = 0.5f, .fades = false};
}

// Each clip: its name, its length (seconds), whether it loops, and what fills its track.
struct Recipe {
  std::string_view name;
  double seconds;
  bool loops;
  Finish (*fill)(Track&);
};

constexpr std::array<Recipe, kNames.size()> kRecipes = {{{"chop", 0.24, false, Chop},
                                                         {"mine", 0.4, false, Mine},
                                                         {"pickup", 0.16, false, Pickup},
                                                         {"drop", 0.2, false, Drop},
                                                         {"coin", 0.45, false, Coin},
                                                         {"hit", 0.2, false, Hit},
                                                         {"spell", 0.75, false, Spell},
                                                         {"button", 0.07, false, Button},
                                                         {"swing", 0.3, false, Swing},
                                                         {"step", 0.1, false, Step},
                                                         {"recruit", 0.55, false, Recruit},
                                                         {"win", 1.4, false, Win},
                                                         {"lose", 1.4, false, Lose},
                                                         {"music", 4 * kBar, true, Music}}};

const Recipe* RecipeOf(std::string_view name) {
  for (const Recipe& r : kRecipes)
    if (r.name == name) return &r;
  return nullptr;
}

std::vector<float> Synthesize(const Recipe& recipe) {
  Track t(recipe.seconds, recipe.loops);
  const Finish finish = recipe.fill(t);
  return Finished(t, finish);
}

}  // namespace

std::span<const std::string_view> StandardClipNames() { return kNames; }

AudioClipPtr SynthesizeStandardClip(std::string_view name) {
  const Recipe* recipe = RecipeOf(name);
  if (!recipe) return nullptr;
  return std::make_shared<const AudioClip>(std::string(name), kSynthSampleRate, Synthesize(*recipe));
}

// The length is known from the recipe, so a clip can be scheduled, timed and listed before any
// sample of it exists; the samples are made the first time something reads them.
AudioClipPtr StandardClip(std::string_view name) {
  const Recipe* recipe = RecipeOf(name);
  if (!recipe) return nullptr;
  const auto count = static_cast<std::size_t>(std::lround(recipe->seconds * kRate));
  return std::make_shared<const AudioClip>(std::string(name), kSynthSampleRate, count,
                                           [recipe] { return Synthesize(*recipe); });
}

}  // namespace engine
