#pragma once
// A managed event asset whose handlers take Args (GameEvent<> takes none, GameEvent<T> one T).

#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "game/framework/GameEventBase.h"

namespace game {

template <class... Args>
class GameEvent : public GameEventBase {
 public:
  engine::OwnedEvent<GameEvent<Args...>, Args...> listener;

  bool hasListener() const override { return !listener.Empty(); }
  // Calls the handlers in the order added, unless a run-once event was raised already.
  virtual void Raise(Args... args) {
    if (CanRaise()) listener.Invoke(args...);
  }
  engine::Connection RegisterListener(std::function<void(Args...)> callback) {
    return listener.Add(std::move(callback));
  }
  void UnRegisterListener(engine::Connection& callback) { callback.Disconnect(); }
  // Lets the event fire again and removes every handler.
  void Clear() override {
    GameEventBase::Clear();
    listener.Clear();
  }
};

}  // namespace game
