#pragma once
// Data assets that a world's load manager loads when the world starts and saves on every broadcast.

namespace game {

class ILoadable {
 public:
  virtual ~ILoadable() = default;
  virtual void Load() = 0;
  virtual void Save() = 0;
};

}  // namespace game
