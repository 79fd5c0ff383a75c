#pragma once
// Blends an animation controller's layers into one pose a frame: every channel starts at its rest
// value, each layer lays its state (cross-fading from the one before) over what the layers below
// wrote, with its weight, and the result is written to the objects.
//
// Each frame: Begin(), then Layer(...) for every layer in order, then Write(). Buffers are sized by
// Resize() once the channels are bound; a frame allocates nothing. One mixer's pass runs from Begin
// to Write before another's begins (the game's one thread): the working area is shared.

#include <cstdint>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/ClipTracks.h"

namespace engine {

// a to b by t (0..1) as the property blends: positions and scales straight, rotations along the
// shorter arc, active flags switch at the halfway point.
Vec4 MixPose(TrackProperty property, Vec4 a, Vec4 b, float t);

class PoseMixer {
 public:
  // A state's tracks sampled at a time (seconds into its clip).
  struct Sampled {
    const ClipTracks* tracks = nullptr;
    const BoundClip* bound = nullptr;
    float time = 0.f;
  };
  // What a layer fades from: nothing, a live state, or the layer's pose when a fade was cut short.
  enum class FadeFrom : std::uint8_t { None, State, Frozen };

  void Resize(const AnimationBindings& bindings, int layers);
  void Begin();
  // Lays one layer over the pose: `to` blended from `from` by fade (0: all from, 1: all to), then
  // the result over the pose below by weight (0..1). Tracks that neither keys are left alone.
  void Layer(int layer, FadeFrom fromKind, const Sampled& from, const Sampled& to, float fade, float weight);
  // Keeps the layer's last pose to fade from (FadeFrom::Frozen), when a new fade cuts one short.
  void Freeze(int layer);
  // Writes the channels whose pose changed since the last write (all of them the first time).
  void Write(const AnimationBindings& bindings);

 private:
  // What a channel keeps from frame to frame: all the rest of a frame's work (the pose being
  // blended, the values faded between) lives in a working area that every mixer shares, so that
  // a crowd of figures costs each of them only these few bytes a channel.
  struct Channel {
    Vec4 rest{0.f};
    Vec4 written{0.f};  // what the channel was last written with
  };
  struct LayerPose {
    std::vector<Vec4> out;        // the layer's own values (before its weight) by channel
    std::vector<int> keyed;       // the channels it set last
    std::vector<Vec4> frozen;     // a kept pose to fade from
    std::vector<int> frozenKeyed;
  };

  std::vector<Channel> channels_;
  std::vector<TrackProperty> properties_;  // by channel
  std::vector<LayerPose> layers_;
  bool writtenValid_ = false;
};

}  // namespace engine
