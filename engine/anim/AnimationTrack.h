#pragma once
// One keyed property of an animation clip (local position in units, local rotation in Euler degrees,
// local scale, or the active flag) of the animated object or of a descendant named by a path.
// Content: {"path": "Body/ArmR", "property": "rotation",
//           "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.3, "v": [-110, 0, 0], "mode": "linear"}]}

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

class LoadContext;
struct WriteContext;

enum class TrackProperty : std::uint8_t { Position, Rotation, Scale, Active };

// How a key's value goes on to the next key's: smooth (no overshoot), straight, or held until it.
enum class KeyInterpolation : std::uint8_t { Smooth, Linear, Constant };

struct TrackKey {
  float time = 0.f;  // seconds into the clip
  Vec3 value{0.f};   // units, Euler degrees or scale factors; an active flag is x = 1 or 0
  KeyInterpolation interpolation = KeyInterpolation::Smooth;  // of the span that starts here
};

class AnimationTrack {
 public:
  // "" is the animated object itself; "Body/ArmR" walks its children by name.
  std::string path;
  TrackProperty property = TrackProperty::Position;

  AnimationTrack() = default;
  AnimationTrack(std::string path, TrackProperty property, std::vector<TrackKey> keys);

  const std::vector<TrackKey>& keys() const { return keys_; }
  // Replaces the keys (sorted by time) and works out the smooth spans' slopes.
  void SetKeys(std::vector<TrackKey> keys);
  // Time of the last key, seconds (0 without keys).
  float length() const { return keys_.empty() ? 0.f : keys_.back().time; }

  // The keyed value at t seconds, held before the first key and after the last.
  Vec3 Evaluate(float t) const;
  // The value as a pose holds it: a rotation as a quaternion (x, y, z, w), anything else in x, y, z.
  Vec4 Sample(float t) const;

  static void FromJson(AnimationTrack& out, const nlohmann::json& j, LoadContext& ctx);
  static nlohmann::json ToJson(const AnimationTrack& track, const WriteContext& wc);

  bool operator==(const AnimationTrack& other) const;

 private:
  std::vector<TrackKey> keys_;
  std::vector<Vec3> slopes_;  // per key, value per second, for the smooth spans around it
};

}  // namespace engine
