#pragma once
// A particle emitter. Data only for now: it keeps whether it plays and emits until the renderer
// simulates and draws particles.

#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  // Starts playing and emitting; withChildren also starts the emitters of child objects.
  void Play(bool withChildren = true);
  // Stops emitting and clears the particles already emitted.
  void Stop(bool withChildren = true);
  // Stops emitting; the particles already emitted live out their lifetime.
  void StopEmitting(bool withChildren = true);

  // True from Play until Stop (until the last particle dies, once particles are simulated).
  bool isPlaying() const { return playing_; }
  // True from Play until Stop or StopEmitting.
  bool isEmitting() const { return emitting_; }

 private:
  template <class F>
  void ForEach(bool withChildren, F&& apply);

  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace engine
