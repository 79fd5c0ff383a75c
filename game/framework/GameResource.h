#pragma once
// Saved resources: GameResource<> is the untyped base a manager starts, GameResource<T> a T saved on every assignment.

#include <functional>
#include <string>
#include <utility>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"

namespace game {

template <class... T>
class GameResource;

template <>
class GameResource<> : public engine::DataAsset {
 public:
  // Registers this base and the integer resources' base.
  int InitOrder = 0;  // lower starts first

  // The key the resource is saved under.
  virtual std::string PrefsKey() const = 0;
  // Removes every listener.
  virtual void ClearEvents() = 0;
  // Called once by the manager at start-up, in InitOrder.
  virtual void OnAwake() {}

  static void RegisterClass(engine::ClassRegistry& registry);
};

template <class T>
class GameResource<T> : public GameResource<> {
 public:
  T defaultValue{};  // the value while nothing is saved
  engine::OwnedEvent<GameResource<T>, T> listener;
  T _value{};

  virtual T value() const { return _value; }
  // Stores, saves at once, calls OnValueChanged, then the listeners; also when the value is unchanged.
  virtual void setValue(T newValue) {
    const T previous = _value;
    _value = newValue;
    SaveValue();
    OnValueChanged(previous, _value);
    listener.Invoke(_value);
  }

  virtual T LoadValue() = 0;
  virtual void SaveValue() = 0;
  virtual void OnValueChanged(T previousVal, T newVal) {}

  engine::Connection RegisterListener(std::function<void(T)> callback) { return listener.Add(std::move(callback)); }
  void UnRegisterListener(engine::Connection& callback) { callback.Disconnect(); }
  void ClearEvents() override { listener.Clear(); }
  // Takes the saved value, without saving or notifying.
  void OnAwake() override { _value = LoadValue(); }
};

}  // namespace game
