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
  channels_.assign(n, {});
  for (std::size_t i = 0; i < n; ++i) {
    channels_[i].property = bindings[i].property;
    channels_[i].rest = bindings[i].rest;
  }
  stamp_ = 0;
  writtenValid_ = false;
  layers_.assign(static_cast<std::size_t>(std::max(layers, 0)), {});
  for (LayerPose& l : layers_) {
    l.out.assign(n, Vec4(0.f));
    l.frozen.assign(n, Vec4(0.f));
    l.keyed.reserve(n);
    l.frozenKeyed.reserve(n);
  }
}

void PoseMixer::Begin() {
  for (Channel& c : channels_) c.pose = c.rest;
}

void PoseMixer::Mark(std::uint32_t Channel::*mark, int channel, LayerPose& layer) {
  Channel& c = channels_[channel];
  c.*mark = stamp_;
  if (c.keyedMark != stamp_) {
    c.keyedMark = stamp_;
    layer.keyed.push_back(channel);
  }
}

// Marks carry the pass's stamp instead of being cleared, so a pass costs only the channels it keys.
void PoseMixer::Layer(int layer, FadeFrom fromKind, const Sampled& from, const Sampled& to, float fade, float weight) {
  LayerPose& l = layers_[layer];
  l.keyed.clear();
  if (weight <= 0.f) return;
  if (++stamp_ == 0) {
    for (Channel& c : channels_) c.fromMark = c.toMark = c.keyedMark = 0;
    stamp_ = 1;
  }
  const bool fading = fromKind != FadeFrom::None && fade < 1.f;
  if (fading && fromKind == FadeFrom::State && from.tracks) {
    for (std::size_t i = 0; i < from.bound->channels.size(); ++i)
      if (const int c = from.bound->channels[i]; c >= 0) {
        channels_[c].from = (*from.tracks)[i].Sample(from.time);
        Mark(&Channel::fromMark, c, l);
      }
  } else if (fading && fromKind == FadeFrom::Frozen) {
    for (const int c : l.frozenKeyed) {
      channels_[c].from = l.frozen[c];
      Mark(&Channel::fromMark, c, l);
    }
  }
  if (to.tracks)
    for (std::size_t i = 0; i < to.bound->channels.size(); ++i)
      if (const int c = to.bound->channels[i]; c >= 0) {
        channels_[c].to = (*to.tracks)[i].Sample(to.time);
        Mark(&Channel::toMark, c, l);
      }
  for (const int index : l.keyed) {
    Channel& c = channels_[index];
    const Vec4 target = c.toMark == stamp_ ? c.to : c.pose;
    const Vec4 v = c.fromMark == stamp_ ? MixPose(c.property, c.from, target, fade) : target;
    l.out[index] = v;
    c.pose = MixPose(c.property, c.pose, v, weight);
  }
}

void PoseMixer::Freeze(int layer) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return;  // nothing shown yet
  LayerPose& l = layers_[layer];
  l.frozen = l.out;
  l.frozenKeyed = l.keyed;
}

// A part at rest, or held at the end of a clip, keeps its pose frame after frame; leaving it alone
// spares touching its transform at all.
void PoseMixer::Write(const AnimationBindings& bindings) {
  const bool all = !writtenValid_;
  writtenValid_ = true;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    Channel& c = channels_[i];
    if (!all && c.pose == c.written) continue;
    c.written = c.pose;
    bindings.Write(i, c.pose);
  }
}

}  // namespace engine
