#pragma once
// Base of a scene's events manager (Manager: the concrete class): starts events in InitOrder, clears them at the end.

#include <algorithm>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "game/framework/GameEventBase.h"

namespace game {

template <class Manager>
class EventsManagerBase : public engine::Component {
 public:
  // The live manager; nullptr when there is none.
  static inline Manager* Instance = nullptr;

  std::vector<engine::Ref<GameEventBase>> gameEvents;

  // The first registered event whose class is exactly type; nullptr without a manager.
  static GameEventBase* FindEventByType(std::type_index type) {
    if (!Instance) return nullptr;
    for (const auto& e : Instance->gameEvents)
      if (GameEventBase* event = e.get(); event && std::type_index(typeid(*event)) == type) return event;
    return nullptr;
  }

  // Registered events should be ready before other components of the scene are created.
  static constexpr int kExecutionOrder = -500;
  int ExecutionOrder() const override { return kExecutionOrder; }

 protected:
  void Awake() override {
    Instance = static_cast<Manager*>(this);
    gameEvents.clear();
    for (GameEventBase* event : DeclaredEvents())
      if (event) gameEvents.emplace_back(event);
    std::stable_sort(gameEvents.begin(), gameEvents.end(),
                     [](const auto& a, const auto& b) { return a->InitOrder < b->InitOrder; });
    for (const auto& e : gameEvents)
      if (e) e->OnAwake();
  }
  void OnDestroy() override {
    for (const auto& e : gameEvents)
      if (e) e->Clear();
    if (Instance == this) Instance = nullptr;
  }

  // The manager's event references in declaration order; empty ones are skipped.
  virtual std::vector<GameEventBase*> DeclaredEvents() const = 0;
};

}  // namespace game
