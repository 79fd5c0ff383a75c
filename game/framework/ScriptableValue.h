#pragma once
// A shared value asset: one value that many components read, and whose every assignment they hear.

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"

namespace game {

template <class T>
class ScriptableValue : public engine::DataAsset {
 public:
  // Called with the new value on every assignment, also when the value does not change.
  engine::OwnedEvent<ScriptableValue<T>, T> ValueChangeEvent;
  // The current value; at launch the one stored with the asset.
  T _value{};

  T Value() const { return _value; }
  void SetValue(T value) {
    _value = value;
    ValueChangeEvent.Invoke(_value);
  }
  operator T() const { return Value(); }

 protected:
  ScriptableValue() = default;
  // Drops every handler (a saved value reloading for a new world).
  void ClearValueHandlers() { ValueChangeEvent.Clear(); }
};

}  // namespace game
