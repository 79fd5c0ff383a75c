#pragma once
// A state behaviour named in content, {"class": "WeightSet", "fields": {...}}: the state keeps one
// loaded prototype and every controller that plays the state makes its own copy of it, so that a
// behaviour's remembered values belong to one figure. Behaviour classes register here once, and
// their fields in the class registry like any record.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/anim/StateBehaviour.h"
#include "engine/assets/FieldTraits.h"

namespace engine {

class StateBehaviourSlot {
 public:
  // A fresh copy of the prototype (its loaded field values); nullptr for an empty slot.
  std::unique_ptr<StateBehaviour> Make() const;
  const std::string& className() const;
  explicit operator bool() const { return static_cast<bool>(prototype_); }

  // Makes a behaviour of a registered class with its default values.
  static StateBehaviourSlot Of(std::string_view className);

  // Registers a behaviour class under its content name (its fields go in the class registry).
  template <class T>
  static void Register(std::string name) {
    static_assert(std::is_base_of_v<StateBehaviour, T> && std::is_copy_constructible_v<T>);
    Add({std::move(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); },
         [](const StateBehaviour& b) -> std::unique_ptr<StateBehaviour> {
           return std::make_unique<T>(static_cast<const T&>(b));
         },
         [](StateBehaviour& b) -> void* { return static_cast<void*>(&static_cast<T&>(b)); }});
  }

  static void FromJson(StateBehaviourSlot& slot, const nlohmann::json& j, LoadContext& ctx);
  static nlohmann::json ToJson(const StateBehaviourSlot& slot, const WriteContext& wc);

 private:
  struct Kind {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<StateBehaviour>()> create;
    std::function<std::unique_ptr<StateBehaviour>(const StateBehaviour&)> clone;
    std::function<void*(StateBehaviour&)> view;  // the object as its own class, for its fields
  };
  static void Add(Kind kind);
  static const Kind* Find(std::string_view name);

  std::shared_ptr<const StateBehaviour> prototype_;
  const Kind* kind_ = nullptr;
};

}  // namespace engine
