/*
 * Turns the track paths of a clip into indices of channels, each an object and one of its
 * properties, and moves values between that property and a Vec4. Bind does the path lookups ahead
 * of time, so Write needs only an index. Clips that drive the same property of one object share a
 * channel through Find, and channels are only appended until Clear, so an index handed out stays
 * valid until then.
 */
#include "engine/anim/AnimationBindings.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "engine/core/Object.h"

namespace engine {

void AnimationBindings::Clear() {
  channels_.clear();
  missing_.clear();
}

int AnimationBindings::Find(Object& target, TrackProperty property) {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].target.get() == &target && channels_[i].property == property) return static_cast<int>(i);
  // Read now, as the channel is made: a later Bind that finds this channel keeps the first rest
  // value, though clips may have moved the part since.
  channels_.push_back({Ref<Object>(target), property, Read(target, property)});
  return static_cast<int>(channels_.size()) - 1;
}

BoundClip AnimationBindings::Bind(Object& root, const ClipTracks& tracks) {
  BoundClip bound;
  bound.channels.reserve(tracks.size());
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const AnimationTrack& track = tracks[i];
    Object* target = track.path.empty() ? &root : root.FindChild(track.path);
    if (!target) {
      if (std::find(missing_.begin(), missing_.end(), track.path) == missing_.end()) {
        missing_.push_back(track.path);
        spdlog::warn("animation of '{}': no object at '{}', its tracks do nothing", root.name(), track.path);
      }
      // Holds the track's place, so that channel i still belongs to track i.
      bound.channels.push_back(-1);
      continue;
    }
    bound.channels.push_back(Find(*target, track.property));
  }
  return bound;
}

Vec4 AnimationBindings::Read(const Object& target, TrackProperty property) {
  const Transform& t = target.transform();
  switch (property) {
    case TrackProperty::Position: return {t.localPosition(), 0.f};
    case TrackProperty::Rotation: {
      const Quat q = t.localRotation();
      return {q.x, q.y, q.z, q.w};
    }
    case TrackProperty::Scale: return {t.localScale(), 0.f};
    case TrackProperty::Active: return {target.activeSelf() ? 1.f : 0.f, 0.f, 0.f, 0.f};
  }
  return Vec4(0.f);
}

void AnimationBindings::Write(std::size_t channel, Vec4 v) const {
  const AnimationChannel& c = channels_[channel];
  Object* o = c.target.get();
  if (!o) return;
  switch (c.property) {
    case TrackProperty::Position: o->transform().SetLocalPosition(Vec3(v)); break;
    case TrackProperty::Rotation: {
      Quat q;
      q.x = v.x;
      q.y = v.y;
      q.z = v.z;
      q.w = v.w;
      o->transform().SetLocalRotation(q);
      break;
    }
    case TrackProperty::Scale: o->transform().SetLocalScale(Vec3(v)); break;
    // Half or more counts as active: 0.5 turns the object on, 0.49 off.
    case TrackProperty::Active: {
      // Only a change is passed on: activation runs the object's enable and disable calls.
      const bool active = v.x >= 0.5f;
      if (o->activeSelf() != active) o->SetActive(active);
      break;
    }
  }
}

}  // namespace engine
