#pragma once
// The base of event assets that an events manager registers and starts in InitOrder.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"

namespace game {

class GameEventBase : public engine::DataAsset {
 public:
  int InitOrder = 0;      // lower starts first
  bool isActive = false;  // raised since the last clear

  // True when the event fires at most once until it is cleared.
  virtual bool runOnce() const = 0;
  virtual bool hasListener() const = 0;
  // Marks the event raised; false (and no change) when a run-once event was raised already.
  bool CanRaise();
  // Lets the event fire again.
  virtual void Clear() { isActive = false; }
  void ResetActivation() { isActive = false; }
  // Called by the manager at start-up, in InitOrder.
  virtual void OnAwake() {}

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
