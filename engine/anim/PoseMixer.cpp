#include "engine/anim/PoseMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Rotations blend by normalized linear interpolation on the shorter arc: for the small angles
// between poses of one figure it is indistinguishable from a slerp and much cheaper.
Vec4 MixPose(TrackProperty property, Vec4 a, Vec4 b, float t) {
  if (t <= 0.f) return a;
  if (t >= 1.f) return b;
  switch (property) {
    case TrackProperty::Rotation: {
      if (glm::dot(a, b) < 0.f) b = -b;
      const Vec4 q = a + (b - a) * t;
      const float len = glm::length(q);
      return len > 1e-8f ? q / len : b;
    }
    case TrackProperty::Active: return t >= 0.5f ? b : a;
    default: return a + (b - a) * t;
  }
}

void PoseMixer::Resize(const AnimationBindings& bindings, int layers) {
  const std::size_t n = bindings.size();
  properties_.resize(n);
  rest_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    properties_[i] = bindings[i].property;
    rest_[i] = bindings[i].rest;
  }
  pose_.assign(n, Vec4(0.f));
  from_.assign(n, Vec4(0.f));
  to_.assign(n, Vec4(0.f));
  fromMark_.assign(n, 0);
  toMark_.assign(n, 0);
  keyedMark_.assign(n, 0);
  stamp_ = 0;
  layers_.assign(static_cast<std::size_t>(std::max(layers, 0)), {});
  for (LayerPose& l : layers_) {
    l.out.assign(n, Vec4(0.f));
    l.frozen.assign(n, Vec4(0.f));
    l.keyed.reserve(n);
    l.frozenKeyed.reserve(n);
  }
}

void PoseMixer::Begin() { std::copy(rest_.begin(), rest_.end(), pose_.begin()); }

void PoseMixer::Mark(std::vector<std::uint32_t>& marks, int channel, LayerPose& layer) {
  marks[channel] = stamp_;
  if (keyedMark_[channel] != stamp_) {
    keyedMark_[channel] = stamp_;
    layer.keyed.push_back(channel);
  }
}

// Marks carry the pass's stamp instead of being cleared, so a pass costs only the channels it keys.
void PoseMixer::Layer(int layer, FadeFrom fromKind, const Sampled& from, const Sampled& to, float fade, float weight) {
  LayerPose& l = layers_[layer];
  l.keyed.clear();
  if (weight <= 0.f) return;
  if (++stamp_ == 0) {
    std::fill(fromMark_.begin(), fromMark_.end(), 0u);
    std::fill(toMark_.begin(), toMark_.end(), 0u);
    std::fill(keyedMark_.begin(), keyedMark_.end(), 0u);
    stamp_ = 1;
  }
  const bool fading = fromKind != FadeFrom::None && fade < 1.f;
  if (fading && fromKind == FadeFrom::State && from.tracks) {
    for (std::size_t i = 0; i < from.bound->channels.size(); ++i)
      if (const int c = from.bound->channels[i]; c >= 0) {
        from_[c] = (*from.tracks)[i].Sample(from.time);
        Mark(fromMark_, c, l);
      }
  } else if (fading && fromKind == FadeFrom::Frozen) {
    for (const int c : l.frozenKeyed) {
      from_[c] = l.frozen[c];
      Mark(fromMark_, c, l);
    }
  }
  if (to.tracks)
    for (std::size_t i = 0; i < to.bound->channels.size(); ++i)
      if (const int c = to.bound->channels[i]; c >= 0) {
        to_[c] = (*to.tracks)[i].Sample(to.time);
        Mark(toMark_, c, l);
      }
  for (const int c : l.keyed) {
    const TrackProperty p = properties_[c];
    const Vec4 target = toMark_[c] == stamp_ ? to_[c] : pose_[c];
    const Vec4 v = fromMark_[c] == stamp_ ? MixPose(p, from_[c], target, fade) : target;
    l.out[c] = v;
    pose_[c] = MixPose(p, pose_[c], v, weight);
  }
}

void PoseMixer::Freeze(int layer) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return;  // nothing shown yet
  LayerPose& l = layers_[layer];
  l.frozen = l.out;
  l.frozenKeyed = l.keyed;
}

void PoseMixer::Write(const AnimationBindings& bindings) const {
  for (std::size_t c = 0; c < pose_.size(); ++c) bindings.Write(c, pose_[c]);
}

}  // namespace engine
