#pragma once
// Curves: keyframes with tangents, evaluated by Hermite interpolation and clamped outside their range.

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class LoadContext;
struct WriteContext;

struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;   // slope arriving at the key, value per second
  float outTangent = 0.f;  // slope leaving the key, value per second
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // A constant value over [t0, t1].
  static AnimationCurve Constant(float t0, float t1, float value);
  // Eases in and out from (t0, v0) to (t1, v1) with flat ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // The value at time t; before the first key the first value, after the last the last one.
  float Evaluate(float t) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  // Time of the last key, seconds (0 for an empty curve).
  float length() const { return keys_.empty() ? 0.f : keys_.back().time; }
  bool empty() const { return keys_.empty(); }

  // Files hold a curve as [[time, value, inTangent, outTangent], ...]; tangents may be left out (0).
  static void FromJson(AnimationCurve& out, const nlohmann::json& j, LoadContext& ctx);
  static nlohmann::json ToJson(const AnimationCurve& curve, const WriteContext& wc);

  bool operator==(const AnimationCurve&) const;

 private:
  std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace engine
