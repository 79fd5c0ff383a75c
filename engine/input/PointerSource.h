#pragma once
// A source of pointer events that is asked once a frame for the events that are due (a script, a bot).

namespace engine {

class Input;

class PointerSource {
 public:
  virtual ~PointerSource() = default;
  // Pushes into input every event due at gameTime (seconds of game time from the start of the run).
  virtual void Feed(double gameTime, Input& input) = 0;
  // True once the source has nothing more to give; until then live pointer events are ignored.
  virtual bool Finished() const = 0;
};

}  // namespace engine
