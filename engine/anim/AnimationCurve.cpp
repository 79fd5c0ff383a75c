/*
 * Builds keyframe curves, evaluates them and turns them into and out of JSON. Keys from the
 * factories and from files go through the one constructor that takes a key list and sorts it by
 * time. Evaluate depends on that order for its clamping at both ends and for its binary search.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/FieldTraits.h"
#include "engine/assets/LoadContext.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // The sort is stable, so keys that share a time keep the order they were given in. Inside the
  // curve that makes a step: at exactly the shared time the last of them gives the value.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two keys at one time would divide by zero, so they get slope 0. Linear(0, 0, 2, 4) gives slope
  // 2, and at t = 1 the Hermite terms sum to 0.5 + 2 - 0.5 = 2, on the line.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0.f, 0.f}, {t1, value, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.f, 0.f}, {t1, v1, 0.f, 0.f}});
}

// Cubic Hermite between two keys, with the tangents scaled by the span's duration.
float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.f;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // For a finite t the clamps above leave it strictly between the first and last key times, so a
  // later key exists and has one before it.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0.f) return b.value;
  const float s = (t - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void AnimationCurve::FromJson(AnimationCurve& out, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_array()) ctx.Fail("expected a curve [[time, value, inTangent, outTangent], ...], found " + JsonKind(j));
  std::vector<Keyframe> keys;
  for (std::size_t i = 0; i < j.size(); ++i) {
    LoadContext::Step step(ctx, i);
    float k[4] = {0, 0, 0, 0};
    detail::ReadFloats(k, 4, 2, j[i], ctx);
    // Equal times pass, since they make a step. The check comes before the constructor, whose sort
    // would hide the wrong order.
    if (!keys.empty() && k[0] < keys.back().time) ctx.Fail("keys must be in time order");
    keys.push_back({k[0], k[1], k[2], k[3]});
  }
  out = AnimationCurve(std::move(keys));
}

nlohmann::json AnimationCurve::ToJson(const AnimationCurve& curve, const WriteContext&) {
  nlohmann::json out = nlohmann::json::array();
  for (const Keyframe& k : curve.keys_) out.push_back({k.time, k.value, k.inTangent, k.outTangent});
  return out;
}

bool AnimationCurve::operator==(const AnimationCurve& other) const {
  if (keys_.size() != other.keys_.size()) return false;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const Keyframe &a = keys_[i], &b = other.keys_[i];
    if (a.time != b.time || a.value != b.value || a.inTangent != b.inTangent || a.outTangent != b.outTangent) return false;
  }
  return true;
}

}  // namespace engine
