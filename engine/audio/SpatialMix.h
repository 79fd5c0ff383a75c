#pragma once
// How far and to which side a sound is from the listener: distance attenuation and stereo pan.

#include "engine/audio/AudioBackend.h"
#include "engine/core/Math.h"

namespace engine {

enum class AudioRolloffMode {
  Logarithmic,  // gain minDistance / distance, as sound falls off in the open; held beyond maxDistance
  Linear        // gain falls in a straight line from 1 at minDistance to 0 at maxDistance
};

// Distances in world units.
struct Rolloff {
  AudioRolloffMode mode = AudioRolloffMode::Logarithmic;
  float minDistance = 1.f;
  float maxDistance = 500.f;
};

// Where the listener is and which way it faces (world).
struct ListenerPose {
  Vec3 position{0.f};
  Quat rotation{1.f, 0.f, 0.f, 0.f};
};

// Gain 0..1 of a sound at that distance (world units); 1 within minDistance.
float DistanceAttenuation(const Rolloff& rolloff, float distance);

// The mix of a source of that volume (0..1) at sourcePosition. spatialBlend 0 is a flat sound (no
// attenuation, centred), 1 fully positioned, in between a blend. Without a listener a positioned
// sound is heard as if the listener stood on it.
VoiceMix SpatialMix(float volume, float spatialBlend, const Rolloff& rolloff, Vec3 sourcePosition,
                    const ListenerPose* listener);

}  // namespace engine
