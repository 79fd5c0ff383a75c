#pragma once
// Something splashes run on: it remembers their indices so that they stop with it.

#include <vector>

namespace game {

class Splasher;

class ISplashObject {
 public:
  virtual ~ISplashObject() = default;

  // The splasher that runs this object's splashes.
  virtual Splasher* GetSplasher() const = 0;
  virtual void SetSplasher(Splasher* splasher) = 0;
  // The indices of the splashes running on this object.
  virtual const std::vector<int>& SplashIndexes() const = 0;
  virtual void SetSplashIndexes(std::vector<int> indexes) = 0;
  virtual void AddSplash(int index) = 0;
  virtual void RemoveSplash(int index) = 0;
  // Stop through the splasher: no end callbacks run for a stopped splash.
  virtual void StopSplash(int index) = 0;
  virtual void StopAllSplashes() = 0;
  // Called after a splash on this object ran to its end.
  virtual void OnSplashEnds() = 0;
};

}  // namespace game
