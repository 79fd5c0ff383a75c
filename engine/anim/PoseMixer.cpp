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

namespace {

// The working area of a pass, by channel, shared by every mixer. Marks carry a stamp instead of
// being cleared: the pass's (the channel's pose was set in it) and the layer's (it sampled the
// channel's from or to value, and listed it as keyed), so a pass costs only the channels it keys.
struct Work {
  Vec4 pose{0.f}, from{0.f}, to{0.f};
  std::uint32_t poseMark = 0, fromMark = 0, toMark = 0, keyedMark = 0;
};

struct WorkArea {
  std::vector<Work> channels;
  std::uint32_t pass = 0;
  std::uint32_t layer = 0;
};

WorkArea& Area() {
  static WorkArea area;
  return area;
}

}  // namespace

void PoseMixer::Resize(const AnimationBindings& bindings, int layers) {
  const std::size_t n = bindings.size();
  channels_.assign(n, {});
  properties_.assign(n, TrackProperty::Position);
  for (std::size_t i = 0; i < n; ++i) {
    properties_[i] = bindings[i].property;
    channels_[i].rest = bindings[i].rest;
  }
  writtenValid_ = false;
  layers_.assign(static_cast<std::size_t>(std::max(layers, 0)), {});
  for (LayerPose& l : layers_) {
    l.out.assign(n, Vec4(0.f));
    l.frozen.assign(n, Vec4(0.f));
    l.keyed.reserve(n);
    l.frozenKeyed.reserve(n);
  }
  WorkArea& area = Area();
  if (area.channels.size() < n) area.channels.resize(n);
}

// Every channel starts the pass at its rest value: one whose pose carries no mark of this pass
// reads as its rest.
void PoseMixer::Begin() {
  WorkArea& area = Area();
  if (++area.pass == 0) {
    for (Work& w : area.channels) w.poseMark = 0;
    area.pass = 1;
  }
}

void PoseMixer::Layer(int layer, FadeFrom fromKind, const Sampled& from, const Sampled& to, float fade, float weight) {
  LayerPose& l = layers_[layer];
  l.keyed.clear();
  if (weight <= 0.f) return;
  WorkArea& area = Area();
  if (++area.layer == 0) {
    for (Work& w : area.channels) w.fromMark = w.toMark = w.keyedMark = 0;
    area.layer = 1;
  }
  const std::uint32_t stamp = area.layer;
  Work* work = area.channels.data();
  const auto mark = [&](std::uint32_t Work::*which, int channel) {
    Work& w = work[channel];
    w.*which = stamp;
    if (w.keyedMark != stamp) {
      w.keyedMark = stamp;
      l.keyed.push_back(channel);
    }
  };
  const bool fading = fromKind != FadeFrom::None && fade < 1.f;
  // Most frames of most figures: one clip shown whole over what is below. Its values are the pose
  // (the last track wins where two key one channel), and nothing is blended.
  if (!fading && weight >= 1.f) {
    if (!to.tracks) return;
    const std::uint32_t pass = area.pass;
    const std::vector<int>& channels = to.bound->channels;
    for (std::size_t i = 0; i < channels.size(); ++i) {
      const int c = channels[i];
      if (c < 0) continue;
      const Vec4 v = (*to.tracks)[i].Sample(to.time);
      Work& w = work[c];
      if (w.keyedMark != stamp) {
        w.keyedMark = stamp;
        l.keyed.push_back(c);
      }
      l.out[c] = v;
      w.pose = v;
      w.poseMark = pass;
    }
    return;
  }
  if (fading && fromKind == FadeFrom::State && from.tracks) {
    for (std::size_t i = 0; i < from.bound->channels.size(); ++i)
      if (const int c = from.bound->channels[i]; c >= 0) {
        work[c].from = (*from.tracks)[i].Sample(from.time);
        mark(&Work::fromMark, c);
      }
  } else if (fading && fromKind == FadeFrom::Frozen) {
    for (const int c : l.frozenKeyed) {
      work[c].from = l.frozen[c];
      mark(&Work::fromMark, c);
    }
  }
  if (to.tracks)
    for (std::size_t i = 0; i < to.bound->channels.size(); ++i)
      if (const int c = to.bound->channels[i]; c >= 0) {
        work[c].to = (*to.tracks)[i].Sample(to.time);
        mark(&Work::toMark, c);
      }
  for (const int index : l.keyed) {
    Work& w = work[index];
    const TrackProperty property = properties_[index];
    const Vec4 below = w.poseMark == area.pass ? w.pose : channels_[index].rest;
    const Vec4 target = w.toMark == stamp ? w.to : below;
    const Vec4 v = w.fromMark == stamp ? MixPose(property, w.from, target, fade) : target;
    l.out[index] = v;
    w.pose = MixPose(property, below, v, weight);
    w.poseMark = area.pass;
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
  const WorkArea& area = Area();
  const std::uint32_t pass = area.pass;
  for (std::size_t i = 0, n = channels_.size(); i < n; ++i) {
    Channel& c = channels_[i];
    const Work& w = area.channels[i];  // looked up each time: a write may bind another mixer
    const Vec4& pose = w.poseMark == pass ? w.pose : c.rest;
    if (!all && pose.x == c.written.x && pose.y == c.written.y && pose.z == c.written.z && pose.w == c.written.w)
      continue;
    c.written = pose;
    bindings.Write(i, c.written);
  }
}

}  // namespace engine
