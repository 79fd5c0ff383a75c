#include "engine/audio/SpatialMix.h"

#include <algorithm>
#include <cmath>

namespace engine {

float DistanceAttenuation(const Rolloff& rolloff, float distance) {
  const float minD = std::max(rolloff.minDistance, 1e-3f);
  const float maxD = std::max(rolloff.maxDistance, minD);
  if (distance <= minD) return 1.f;
  if (rolloff.mode == AudioRolloffMode::Linear) {
    if (maxD <= minD) return 0.f;
    return std::clamp(1.f - (distance - minD) / (maxD - minD), 0.f, 1.f);
  }
  return minD / std::min(distance, maxD);
}

// The pan is the sideways share of the direction to the source in the listener's own frame: a
// sound straight ahead, behind, above or below is centred; one to the listener's right pans right.
VoiceMix SpatialMix(float volume, float spatialBlend, const Rolloff& rolloff, Vec3 sourcePosition,
                    const ListenerPose* listener) {
  const float blend = std::clamp(spatialBlend, 0.f, 1.f);
  const float level = std::clamp(volume, 0.f, 1.f);
  if (blend <= 0.f || !listener) return {level, 0.f};
  const Vec3 offset = sourcePosition - listener->position;
  const float distance = glm::length(offset);
  const float attenuation = DistanceAttenuation(rolloff, distance);
  float side = 0.f;
  if (distance > 1e-4f) side = (glm::inverse(listener->rotation) * offset).x / distance;
  return {level * Lerp(1.f, attenuation, blend), std::clamp(side * blend, -1.f, 1.f)};
}

}  // namespace engine
