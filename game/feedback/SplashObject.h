#pragma once
// A component that splashes run on; its splashes stop when it is disabled or destroyed.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/feedback/ISplashObject.h"
#include "game/feedback/Splasher.h"

namespace game {

class SplashObject : public engine::Component, public ISplashObject {
 public:
  // The indices of the splashes running on this object.
  std::vector<int> splsahIndexes;
  // The splasher that runs them; set by the splasher when a splash starts.
  engine::Ref<Splasher> splasher;

  Splasher* GetSplasher() const override { return splasher.get(); }
  void SetSplasher(Splasher* s) override { splasher.Reset(s); }
  const std::vector<int>& SplashIndexes() const override { return splsahIndexes; }
  void SetSplashIndexes(std::vector<int> indexes) override { splsahIndexes = std::move(indexes); }
  void AddSplash(int index) override { splsahIndexes.push_back(index); }
  void RemoveSplash(int index) override;
  void StopSplash(int index) override;
  void StopAllSplashes() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
