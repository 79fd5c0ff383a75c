#pragma once
// Runs splashes, each as its own sequence under a small index; freed indices are reused oldest first.

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/feedback/ISplashLerper.h"
#include "game/feedback/ISplashObject.h"

namespace game {

class Splasher : public engine::Component {
 public:
  // The running splashes by index.
  std::map<int, engine::SequenceHandle> splashPool;
  // Indices freed by ended or stopped splashes, oldest first.
  std::vector<int> removedSplashIndexes;
  // The next index never used yet.
  int currentSplashIndex = 0;

  // Starts a splash on splashObject and returns its index. The splash keeps the lerper alive.
  virtual int StartSplash(std::shared_ptr<ISplashLerper> splashLerper, ISplashObject& splashObject);
  // Starts each lerper in order; the indices in the same order.
  virtual std::vector<int> StartSplash(std::span<const std::shared_ptr<ISplashLerper>> splashLerpers,
                                       ISplashObject& splashObject);
  // Stops a splash running on splashObject, without its end callbacks; anything else does nothing.
  virtual void StopSplash(int index, ISplashObject& splashObject);
  virtual void StopSplash(std::span<const int> indexes, ISplashObject& splashObject);
  // Frees an index: it goes to the back of removedSplashIndexes and out of splashPool.
  virtual void RemoveLoop(int index);

 private:
  engine::Sequence Splash(std::shared_ptr<ISplashLerper> lerper, ISplashObject* splashObject,
                          engine::Ref<engine::Component> objectAlive, int index);

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
