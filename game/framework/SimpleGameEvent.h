#pragma once
// A managed event class with a class-wide access point to the asset the events manager registered.

#include <functional>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "game/framework/GameEvent.h"
#include "game/framework/GameEventsManager.h"

namespace game {

template <class T>
class SimpleGameEvent : public GameEvent<> {
 public:
  // The registered asset of class T; empty before a manager registered one.
  static inline engine::Ref<T> EventObject;

  static bool IsActive() { return EventObject && EventObject->isActive; }
  // The class-wide operations do nothing without a registered asset.
  static void Invoke() {
    if (EventObject) EventObject->Raise();
  }
  static engine::Connection Register(std::function<void()> callback) {
    return EventObject ? EventObject->RegisterListener(std::move(callback)) : engine::Connection{};
  }
  static void UnRegister(engine::Connection& callback) { callback.Disconnect(); }

  void OnAwake() override { EventObject.Reset(dynamic_cast<T*>(GameEventsManager::FindEventByType(typeid(T)))); }
};

}  // namespace game
