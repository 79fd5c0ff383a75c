// Distance attenuation and the spatial mix of a sound against the listener.

#include "engine/audio/SpatialMix.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioRolloffMode;
using engine::Rolloff;

// Checks the arithmetic of the mix with plain values and no runtime or device. DistanceAttenuation
// turns a distance into a gain, and SpatialMix combines such a gain with volume, blend and the
// listener's pose into a gain and a pan.
TEST(SpatialMix, GainFallsWithDistanceAsTheRolloffSays) {
  const struct {
    AudioRolloffMode mode;
    float distance;
    float gain;
  } cases[] = {
      {AudioRolloffMode::Logarithmic, 0.5f, 1.f},  {AudioRolloffMode::Logarithmic, 2.f, 1.f},
      {AudioRolloffMode::Logarithmic, 4.f, 0.5f},  {AudioRolloffMode::Logarithmic, 8.f, 0.25f},
      {AudioRolloffMode::Logarithmic, 20.f, 0.1f}, {AudioRolloffMode::Logarithmic, 100.f, 0.1f},
      {AudioRolloffMode::Linear, 2.f, 1.f},        {AudioRolloffMode::Linear, 11.f, 0.5f},
      {AudioRolloffMode::Linear, 20.f, 0.f},       {AudioRolloffMode::Linear, 50.f, 0.f},
  };
  for (const auto& c : cases) {
    // Full gain reaches to distance 2 and the fall stops at 20. Logarithmic gain is 2 / distance,
    // so 8 gives 0.25 and anything past 20 keeps 2 / 20 = 0.1. Linear gain drops evenly to 0, so
    // 11, halfway between, gives 0.5.
    const Rolloff rolloff{c.mode, 2.f, 20.f};
    EXPECT_NEAR(engine::DistanceAttenuation(rolloff, c.distance), c.gain, 1e-6f)
        << (c.mode == AudioRolloffMode::Linear ? "linear" : "logarithmic") << " at " << c.distance;
  }
}

TEST(SpatialMix, TheBlendGoesFromAFlatSoundToAFullyPositionedOne) {
  const engine::ListenerPose listener{};
  const Rolloff rolloff{AudioRolloffMode::Logarithmic, 1.f, 500.f};
  const engine::Vec3 right{10.f, 0.f, 0.f};
  const struct {
    float blend;
    float gain;
    float pan;
  } cases[] = {{0.f, 0.8f, 0.f}, {0.5f, 0.44f, 0.5f}, {1.f, 0.08f, 1.f}};
  for (const auto& c : cases) {
    // At distance 10 the attenuation is 0.1. A blend of 0.5 lies midway between 1 and 0.1, at
    // 0.55, and 0.8 * 0.55 = 0.44; the pan is likewise half of the full 1.
    const engine::VoiceMix mix = engine::SpatialMix(0.8f, c.blend, rolloff, right, &listener);
    EXPECT_NEAR(mix.gain, c.gain, 1e-6f) << "blend " << c.blend;
    EXPECT_NEAR(mix.pan, c.pan, 1e-6f) << "blend " << c.blend;
  }
}

TEST(SpatialMix, WithoutAListenerAPositionedSoundIsHeardFullAndCentred) {
  const engine::VoiceMix mix = engine::SpatialMix(0.6f, 1.f, Rolloff{}, {100.f, 0.f, 0.f}, nullptr);
  EXPECT_FLOAT_EQ(mix.gain, 0.6f);
  EXPECT_FLOAT_EQ(mix.pan, 0.f);
}

}  // namespace
