#include "game/feedback/Splasher.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Runtime.h"

namespace game {

int Splasher::StartSplash(std::shared_ptr<ISplashLerper> splashLerper, ISplashObject& splashObject) {
  int index;
  if (!removedSplashIndexes.empty()) {
    index = removedSplashIndexes.front();
    removedSplashIndexes.erase(removedSplashIndexes.begin());
  } else {
    index = currentSplashIndex++;
  }
  splashObject.SetSplasher(this);
  splashObject.AddSplash(index);
  splashLerper->SetSplashIndex(index);
  // An object that is also a scene component is watched, so that a splash outliving it (its
  // splasher is elsewhere) ends without calling it.
  engine::Ref<engine::Component> alive(dynamic_cast<engine::Component*>(&splashObject));
  // The first step runs inside StartSequence, before the handle is recorded.
  engine::SequenceHandle handle = StartSequence(Splash(std::move(splashLerper), &splashObject, alive, index));
  splashPool[index] = handle;
  return index;
}

std::vector<int> Splasher::StartSplash(std::span<const std::shared_ptr<ISplashLerper>> splashLerpers,
                                       ISplashObject& splashObject) {
  std::vector<int> indexes;
  indexes.reserve(splashLerpers.size());
  for (const auto& lerper : splashLerpers) indexes.push_back(StartSplash(lerper, splashObject));
  return indexes;
}

void Splasher::StopSplash(int index, ISplashObject& splashObject) {
  auto running = splashPool.find(index);
  if (running == splashPool.end()) return;
  const std::vector<int>& onObject = splashObject.SplashIndexes();
  if (std::find(onObject.begin(), onObject.end(), index) == onObject.end()) return;
  running->second.Stop();
  RemoveLoop(index);
  splashObject.RemoveSplash(index);
}

void Splasher::StopSplash(std::span<const int> indexes, ISplashObject& splashObject) {
  const std::vector<int> copy(indexes.begin(), indexes.end());  // the span may be the object's own list
  for (int index : copy) StopSplash(index, splashObject);
}

void Splasher::RemoveLoop(int index) {
  removedSplashIndexes.push_back(index);
  splashPool.erase(index);
}

// t runs 0, then the elapsed fraction of each later frame up to exactly 1; the frame with t = 1
// is applied and the end comes one frame later, so a splash always shows its final value.
engine::Sequence Splasher::Splash(std::shared_ptr<ISplashLerper> lerper, ISplashObject* splashObject,
                                  engine::Ref<engine::Component> objectAlive, int index) {
  const bool watched = objectAlive.WasSet();
  if (lerper->SplashStartEvent()) lerper->SplashStartEvent()();
  lerper->OnSplashStart();
  float t = 0.f;
  float elapsed = 0.f;
  const float duration = lerper->Duratrion();
  while (true) {
    t = elapsed / duration;
    elapsed = std::clamp(elapsed + runtime().time().deltaTime(), 0.f, duration);
    if (lerper->SplashLoopEvent()) lerper->SplashLoopEvent()(t);
    lerper->OnSplashLoop(t);
    co_await engine::NextFrame{};
    if (t >= 1.f) break;
  }
  RemoveLoop(index);
  if (lerper->SplashEndEvent()) lerper->SplashEndEvent()();
  if (!watched || objectAlive) {
    splashObject->RemoveSplash(index);
    splashObject->OnSplashEnds();
  }
  lerper->OnSplashEnd();
}

void Splasher::RegisterClass(engine::ClassRegistry& registry) { registry.Register<Splasher>("Splasher"); }

}  // namespace game
