/*
 * Holds the keys of one animated property, derives the slopes between them, samples them at a time
 * and converts the track to and from JSON. The constructor and FromJson both hand their keys to
 * SetKeys, which sorts them and computes one slope per key, so keys_ and slopes_ can be indexed
 * together. Evaluate interpolates the three raw numbers of the keys, and Sample turns its result
 * into the four-component form that suits the property. Slopes are neither saved nor compared,
 * because they follow from the keys.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/FieldTraits.h"
#include "engine/assets/LoadContext.h"

namespace engine {

namespace {

// Indexed by the value of TrackProperty: FromJson casts a position in this list to the enum and
// ToJson casts back, so the order must follow the enumerators.
constexpr const char* kPropertyNames[] = {"position", "rotation", "scale", "active"};
// Tied to the order of KeyInterpolation in the same way.
constexpr const char* kModeNames[] = {"smooth", "linear", "constant"};

// The slope of a smooth key between the spans that arrive (d0) and leave (d1), value per second:
// flat where the key is a peak, a dip or a plateau, so a limb never swings past its keys; between
// two rising (or falling) spans the centred slope, kept within three times the gentler span's so
// that the curve stays monotone (Fritsch and Carlson).
float SmoothSlope(float d0, float d1, float dt0, float dt1) {
  if (d0 * d1 <= 0.f) return 0.f;
  // The rise over both spans divided by their total time. Slopes 1 and 10 over spans of one second
  // give 5.5, which the limit of 3 x 1 cuts to 3; copysign then restores the sign for falling
  // values.
  const float centred = (d0 * dt0 + d1 * dt1) / (dt0 + dt1);
  const float limit = 3.f * std::min(std::abs(d0), std::abs(d1));
  return std::copysign(std::min(std::abs(centred), limit), centred);
}

// Works on each component alone, so a key can be a flat peak in x while y moves on through it.
// Both durations must be above zero, which the span helper in SetKeys ensures.
Vec3 SmoothSlope(Vec3 v0, Vec3 v1, Vec3 v2, float dt0, float dt1) {
  const Vec3 d0 = (v1 - v0) / dt0, d1 = (v2 - v1) / dt1;
  return {SmoothSlope(d0.x, d1.x, dt0, dt1), SmoothSlope(d0.y, d1.y, dt0, dt1), SmoothSlope(d0.z, d1.z, dt0, dt1)};
}

}  // namespace

AnimationTrack::AnimationTrack(std::string p, TrackProperty prop, std::vector<TrackKey> keys)
    : path(std::move(p)), property(prop) {
  SetKeys(std::move(keys));
}

// A track whose last value equals its first is taken as a cycle: its end keys get the slope that
// runs through the seam, so a looping state wraps without a hitch. Any other track starts and ends
// at rest (flat), which is what a one-off move wants.
void AnimationTrack::SetKeys(std::vector<TrackKey> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const TrackKey& a, const TrackKey& b) { return a.time < b.time; });
  keys_ = std::move(keys);
  const std::size_t n = keys_.size();
  slopes_.assign(n, Vec3(0.f));
  // Keys may share a time; the small floor keeps the slope divisions finite for them.
  const auto span = [&](std::size_t i) { return std::max(keys_[i + 1].time - keys_[i].time, 1e-6f); };
  // Interior keys only: the ends keep the zero slope assigned above. Writing the test as i + 1 < n
  // also keeps an empty list from wrapping below zero. Key modes play no part here, so a smooth
  // span beside a linear one still uses both neighbours.
  for (std::size_t i = 1; i + 1 < n; ++i)
    slopes_[i] = SmoothSlope(keys_[i - 1].value, keys_[i].value, keys_[i + 1].value, span(i - 1), span(i));
  if (n >= 3 && keys_.front().value == keys_.back().value) {
    // The last key repeats the first, so the neighbours across the seam are the second to last key
    // and the second one. Values 0, 1, -1, 0 at 0, 1, 3 and 4 seconds arrive with slope 1 and
    // leave with slope 1, so both ends get 1.
    const Vec3 seam = SmoothSlope(keys_[n - 2].value, keys_[0].value, keys_[1].value, span(n - 2), span(0));
    slopes_.front() = slopes_.back() = seam;
  }
}

Vec3 AnimationTrack::Evaluate(float t) const {
  // A track without keys gives scale 1, since 0 would shrink the part to nothing; the other
  // properties give zeros.
  if (keys_.empty()) return property == TrackProperty::Scale ? Vec3(1.f) : Vec3(0.f);
  // Times outside the keys hold the end values. Nothing wraps here, so a looping caller must pass
  // a time already brought into range.
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const TrackKey& k) { return v < k.time; });
  const std::size_t i = static_cast<std::size_t>(next - keys_.begin()) - 1;
  const TrackKey& a = keys_[i];
  const TrackKey& b = *next;
  const float span = b.time - a.time;
  // The key at the start of a span decides how the whole span is played. An active flag holds its
  // value until the next key whatever its mode, as half of a flag has no meaning.
  if (property == TrackProperty::Active || a.interpolation == KeyInterpolation::Constant || span <= 0.f) return a.value;
  const float s = (t - a.time) / span;
  if (a.interpolation == KeyInterpolation::Linear) return a.value + (b.value - a.value) * s;
  // Cubic Hermite with the slopes scaled by the span.
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + (h10 * span) * slopes_[i] + h01 * b.value + (h11 * span) * slopes_[i + 1];
}

// Rotation is interpolated as angles and only then made a quaternion, so a turn of more than half
// a circle between two keys runs the way it was keyed instead of taking the shorter way round.
Vec4 AnimationTrack::Sample(float t) const {
  const Vec3 v = Evaluate(t);
  switch (property) {
    case TrackProperty::Rotation: {
      const Quat q = Euler(v);
      return {q.x, q.y, q.z, q.w};
    }
    case TrackProperty::Active: return {v.x >= 0.5f ? 1.f : 0.f, 0.f, 0.f, 0.f};
    default: return {v, 0.f};
  }
}

// Reads the property before the keys, because it decides which form a key's value may take. The
// result is built in a local track and moved into out as the last step.
void AnimationTrack::FromJson(AnimationTrack& out, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected a track {\"path\", \"property\", \"keys\"}, found " + JsonKind(j));
  for (const auto& [key, value] : j.items())
    if (key != "path" && key != "property" && key != "keys") ctx.Fail(key, "unknown key '" + key + "' in a track");
  AnimationTrack track;
  if (j.contains("path")) {
    if (!j["path"].is_string())
      ctx.Fail("path", "expected the path of a child (\"Body/ArmR\"), or \"\" for the object itself");
    track.path = j["path"].get<std::string>();
  }
  if (!j.contains("property") || !j["property"].is_string())
    ctx.Fail("a track names its \"property\": position, rotation, scale or active");
  {
    LoadContext::Step step(ctx, "property");
    const std::string name = j["property"].get<std::string>();
    const auto* found = std::find(std::begin(kPropertyNames), std::end(kPropertyNames), name);
    if (found == std::end(kPropertyNames))
      ctx.Fail("unknown property '" + name + "': position, rotation, scale or active");
    track.property = static_cast<TrackProperty>(found - std::begin(kPropertyNames));
  }
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
    ctx.Fail("a track needs \"keys\": [{\"t\": seconds, \"v\": value}, ...]");
  LoadContext::Step keysStep(ctx, "keys");
  std::vector<TrackKey> keys;
  for (std::size_t i = 0; i < j["keys"].size(); ++i) {
    LoadContext::Step at(ctx, i);
    const nlohmann::json& k = j["keys"][i];
    if (!k.is_object() || !k.contains("t") || !k.contains("v"))
      ctx.Fail("expected a key {\"t\": seconds, \"v\": value}, found " + JsonKind(k));
    for (const auto& [key, value] : k.items())
      if (key != "t" && key != "v" && key != "mode") ctx.Fail(key, "unknown key '" + key + "' in a key");
    TrackKey key;
    {
      LoadContext::Step step(ctx, "t");
      FieldTraits<float>::Read(key.time, k["t"], ctx);
      if (key.time < 0.f) ctx.Fail("a key cannot come before the clip's start");
      // Two keys at the same time are accepted; only a step back in time is reported.
      if (!keys.empty() && key.time < keys.back().time) ctx.Fail("keys must be in time order");
    }
    {
      LoadContext::Step step(ctx, "v");
      const nlohmann::json& v = k["v"];
      if (track.property == TrackProperty::Active) {
        if (!v.is_boolean()) ctx.Fail("an active flag is true or false, found " + JsonKind(v));
        key.value.x = v.get<bool>() ? 1.f : 0.f;
      } else if (track.property == TrackProperty::Scale && v.is_number()) {
        // One number stands for a uniform scale: 2 becomes (2, 2, 2).
        float s = 1.f;
        FieldTraits<float>::Read(s, v, ctx);
        key.value = Vec3(s);
      } else {
        FieldTraits<Vec3>::Read(key.value, v, ctx);
      }
    }
    if (k.contains("mode")) {
      LoadContext::Step step(ctx, "mode");
      const std::string mode = k["mode"].is_string() ? k["mode"].get<std::string>() : std::string();
      const auto* found = std::find(std::begin(kModeNames), std::end(kModeNames), mode);
      // A mode that is not a string ends at this message too, as an unknown name does.
      if (found == std::end(kModeNames)) ctx.Fail("a key's mode is smooth, linear or constant");
      key.interpolation = static_cast<KeyInterpolation>(found - std::begin(kModeNames));
    }
    keys.push_back(key);
  }
  track.SetKeys(std::move(keys));
  out = std::move(track);
}

// Writes the forms FromJson accepts. A scale goes out as three numbers even if it was read from
// one.
nlohmann::json AnimationTrack::ToJson(const AnimationTrack& track, const WriteContext&) {
  nlohmann::json keys = nlohmann::json::array();
  for (const TrackKey& k : track.keys_) {
    nlohmann::json key = {{"t", k.time}};
    if (track.property == TrackProperty::Active)
      key["v"] = k.value.x >= 0.5f;
    else
      key["v"] = {k.value.x, k.value.y, k.value.z};
    // Only modes other than smooth are written; on reading, a key without a mode keeps the default
    // of TrackKey.
    if (k.interpolation != KeyInterpolation::Smooth) key["mode"] = kModeNames[static_cast<int>(k.interpolation)];
    keys.push_back(std::move(key));
  }
  return {{"path", track.path}, {"property", kPropertyNames[static_cast<int>(track.property)]}, {"keys", std::move(keys)}};
}

// Compares key by key with exact floats, so tracks that play alike but are keyed differently are
// not equal.
bool AnimationTrack::operator==(const AnimationTrack& other) const {
  if (path != other.path || property != other.property || keys_.size() != other.keys_.size()) return false;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const TrackKey &a = keys_[i], &b = other.keys_[i];
    if (a.time != b.time || a.value != b.value || a.interpolation != b.interpolation) return false;
  }
  return true;
}

}  // namespace engine
