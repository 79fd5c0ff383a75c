#pragma once
// A resource class (T) of values U with a class-wide access point to the instance its manager registered.

#include <functional>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "game/framework/GameResource.h"
#include "game/framework/GameResourceManager.h"

namespace game {

template <class T, class U>
class SimpleGameResource : public GameResource<U> {
 public:
  // The registered instance of class T; empty before a manager registered one.
  static inline engine::Ref<T> ResourceObject;

  // The class-wide operations read U{} and do nothing without a registered instance.
  static U Value() { return ResourceObject ? ResourceObject->value() : U{}; }
  static void SetValue(U newValue) {
    if (ResourceObject) ResourceObject->setValue(newValue);
  }
  static engine::Connection Register(std::function<void(U)> callback) {
    return ResourceObject ? ResourceObject->RegisterListener(std::move(callback)) : engine::Connection{};
  }
  static void UnRegister(engine::Connection& callback) { callback.Disconnect(); }

  void OnAwake() override {
    ResourceObject.Reset(dynamic_cast<T*>(GameResourceManager::FindEventByType(typeid(T))));
    GameResource<U>::OnAwake();
  }
};

}  // namespace game
