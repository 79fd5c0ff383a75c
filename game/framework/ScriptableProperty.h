#pragma once
// A setting that is either a constant or a shared value asset, read at each use.

#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/framework/ScriptableValue.h"

namespace game {

template <class T>
struct ScriptableProperty {
  bool isScriptable = false;
  T value{};
  engine::Ref<ScriptableValue<T>> scrValue;

  // The asset's value when isScriptable and an asset is set, else the constant.
  T Value() const {
    if (isScriptable)
      if (const ScriptableValue<T>* asset = scrValue.get()) return asset->Value();
    return value;
  }
  bool notScriptable() const { return !isScriptable; }

  // Registers this record as `name`; defined for int and float.
  static void RegisterClass(engine::ClassRegistry& registry, std::string name);
};

}  // namespace game
