/*
 * Describes the framework's value, event and resource classes to the class registry: their names,
 * bases, fields and operations. Three helpers each handle one group, and
 * RegisterFrameworkValueClasses runs them in turn on the same registry. Within a group, bases come
 * first and derived classes list only what they add. The names are plain strings, so renaming a
 * C++ class or member does not change the name it is registered under.
 */
#include "game/framework/FrameworkClasses.h"

#include <string>

#include "engine/anim/StateBehaviourSlot.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "game/framework/AutoUnloadAsset.h"
#include "game/framework/Cash.h"
#include "game/framework/CollisionCall.h"
#include "game/framework/GameEventsManager.h"
#include "game/framework/GameResourceManager.h"
#include "game/framework/GameStartEvent.h"
#include "game/framework/LevelNumber.h"
#include "game/framework/SaveKey_Manual.h"
#include "game/framework/ScriptTransformSet.h"
#include "game/framework/ScriptableBool.h"
#include "game/framework/ScriptableEvent.h"
#include "game/framework/ScriptableFloat.h"
#include "game/framework/ScriptableInt.h"
#include "game/framework/ScriptableProperty.h"
#include "game/framework/ScriptableTransform.h"
#include "game/framework/Scriptable_FootingState.h"
#include "game/framework/Setting.h"
#include "game/framework/TriggerCall.h"
#include "game/framework/WeightSet.h"

namespace game {

namespace {

// The caller spells out the name because each T makes a separate class that needs its own entry.
// _value is registered here once and reaches the concrete classes through their Base.
template <class T>
void RegisterValueBase(engine::ClassRegistry& registry, std::string name) {
  registry.Register<ScriptableValue<T>>(std::move(name))
      .template Base<engine::DataAsset>()
      .Field("_value", &ScriptableValue<T>::_value);
}

// Bases are registered before the classes that name them, so that fields and operations inherit.
template <class T>
void RegisterProperty(engine::ClassRegistry& registry, std::string name) {
  // No base is named here, unlike for ScriptableValue, so each instance carries its three fields
  // itself.
  registry.Register<ScriptableProperty<T>>(std::move(name))
      .Field("isScriptable", &ScriptableProperty<T>::isScriptable)
      .Field("value", &ScriptableProperty<T>::value)
      .Field("scrValue", &ScriptableProperty<T>::scrValue);
}

void RegisterValues(engine::ClassRegistry& r) {
  // The enum is registered ahead of the value class that holds it. Its names are listed by hand,
  // so a new enumerator needs an entry here too.
  engine::EnumRegistry::Global().Register<FootingState>(
      "FootingState", {{"Ground", FootingState::Ground}, {"Water", FootingState::Water}, {"Air", FootingState::Air}});
  RegisterValueBase<bool>(r, "ScriptableValue<bool>");
  RegisterValueBase<int>(r, "ScriptableValue<int>");
  RegisterValueBase<float>(r, "ScriptableValue<float>");
  RegisterValueBase<FootingState>(r, "ScriptableValue<FootingState>");
  r.Register<ScriptableBool>("ScriptableBool").Base<ScriptableValue<bool>>();
  // Inherits _value from ScriptableValue<int> and adds only saveKey, the one extra field among
  // these four classes.
  r.Register<ScriptableInt>("ScriptableInt").Base<ScriptableValue<int>>().Field("saveKey", &ScriptableInt::saveKey);
  r.Register<ScriptableFloat>("ScriptableFloat").Base<ScriptableValue<float>>();
  r.Register<Scriptable_FootingState>("Scriptable_FootingState").Base<ScriptableValue<FootingState>>();

  // Only int and float have an entry; a property of another type needs its own line here.
  RegisterProperty<int>(r, "ScriptableProperty<int>");
  RegisterProperty<float>(r, "ScriptableProperty<float>");

  // Must precede ScriptableTransform, which names it as its base.
  r.Register<AutoUnloadAsset>("AutoUnloadAsset").Base<engine::DataAsset>();
  r.Register<ScriptableTransform>("ScriptableTransform")
      .Base<AutoUnloadAsset>()
      .Field("transform", &ScriptableTransform::transform)
      .Field("offset", &ScriptableTransform::offset);
  r.Register<ScriptTransformSet>("ScriptTransformSet")
      .Base<engine::Component>()
      .Field("target", &ScriptTransformSet::target);
  // WeightSet goes into two registries: the state behaviour slots under its name, and the class
  // registry below with its fields.
  engine::StateBehaviourSlot::Register<WeightSet>("WeightSet");
  r.Register<WeightSet>("WeightSet")
      .Field("targetWeight", &WeightSet::targetWeight)
      .Field("duration", &WeightSet::duration)
      .Field("stateLength", &WeightSet::stateLength)
      .Field("startWeight", &WeightSet::startWeight);
}

void RegisterEvents(engine::ClassRegistry& r) {
  // InitOrder matters to EventsManagerBase, which sorts its events by it in ascending order before
  // calling OnAwake. With orders 5, 0, 5 the second event wakes first, and the two fives keep
  // their declared order.
  r.Register<GameEventBase>("GameEventBase")
      .Base<engine::DataAsset>()
      .Field("InitOrder", &GameEventBase::InitOrder)
      .Field("isActive", &GameEventBase::isActive)
      .Operation("Clear", &GameEventBase::Clear)
      .Operation("ResetActivation", &GameEventBase::ResetActivation);
  r.Register<GameEvent<>>("GameEvent").Base<GameEventBase>().Operation("Raise", [](GameEvent<>& e) { e.Raise(); });
  // This middle step keeps the chain unbroken: GameStartEvent reaches Raise through GameEvent<>,
  // and Clear and InitOrder through GameEventBase.
  r.Register<SimpleGameEvent<GameStartEvent>>("SimpleGameEvent<GameStartEvent>").Base<GameEvent<>>();
  r.Register<GameStartEvent>("GameStartEvent").Base<SimpleGameEvent<GameStartEvent>>();
  r.Register<GameEventsManager>("GameEventsManager")
      .Base<engine::Component>()
      .Field("gameStartEvent", &GameEventsManager::gameStartEvent);
  r.Register<ScriptableEvent>("ScriptableEvent")
      .Base<engine::DataAsset>()
      .Operation("Invoke", &ScriptableEvent::Invoke);
  r.Register<TriggerCall>("TriggerCall")
      .Base<engine::Component>()
      .Field("onEnter", &TriggerCall::onEnter)
      .Field("onStay", &TriggerCall::onStay)
      .Field("onExit", &TriggerCall::onExit);
  r.Register<CollisionCall>("CollisionCall")
      .Base<engine::Component>()
      .Field("EnterEvent", &CollisionCall::EnterEvent)
      .Field("StayEvent", &CollisionCall::StayEvent)
      .Field("ExitEvent", &CollisionCall::ExitEvent);
}

void RegisterResources(engine::ClassRegistry& r) {
  r.Register<GameResource<>>("GameResource").Base<engine::DataAsset>().Field("InitOrder", &GameResource<>::InitOrder);
  // Both the fallback and the current value are registered. Cash::LoadValue returns defaultValue
  // when nothing is saved.
  r.Register<GameResource<int>>("GameResource<int>")
      .Base<GameResource<>>()
      .Field("defaultValue", &GameResource<int>::defaultValue)
      .Field("_value", &GameResource<int>::_value);
  r.Register<SimpleGameResource<Cash, int>>("SimpleGameResource<Cash,int>").Base<GameResource<int>>();
  r.Register<Cash>("Cash").Base<SimpleGameResource<Cash, int>>();
  // LevelNumber sits directly on GameResource<int>, while Cash goes through SimpleGameResource.
  // Both still inherit InitOrder, defaultValue and _value, so neither lists them again.
  r.Register<LevelNumber>("LevelNumber").Base<GameResource<int>>();
  r.Register<GameResourceManager>("GameResourceManager")
      .Base<engine::Component>()
      .Field("cash", &GameResourceManager::cash)
      .Field("levelNumber", &GameResourceManager::levelNumber);
  // Has no fields of its own but must be registered before SaveKey_Manual, which builds on it.
  r.Register<SaveKey>("SaveKey").Base<engine::Component>();
  r.Register<SaveKey_Manual>("SaveKey_Manual")
      .Base<SaveKey>()
      .Field("useWorldLevel", &SaveKey_Manual::useWorldLevel)
      .Field("CustomKey", &SaveKey_Manual::CustomKey);
  // The isVibrationOn flag that VibrationManager reads is not registered here, so this component's
  // scene data does not set it. The three click handlers are operations, which makes them callable
  // by name.
  r.Register<Setting>("Setting")
      .Base<engine::Component>()
      .Field("vibrationIcon", &Setting::vibrationIcon)
      .Field("soundIcon", &Setting::soundIcon)
      .Field("vibrateOff", &Setting::vibrateOff)
      .Field("vibrateOn", &Setting::vibrateOn)
      .Field("soundOff", &Setting::soundOff)
      .Field("soundOn", &Setting::soundOn)
      .Field("anim", &Setting::anim)
      .Field("isOpen", &Setting::isOpen)
      .Operation("OnGearClick", &Setting::OnGearClick)
      .Operation("OnVibrateClick", &Setting::OnVibrateClick)
      .Operation("OnSoundClick", &Setting::OnSoundClick);
}

}  // namespace

void RegisterFrameworkValueClasses(engine::ClassRegistry& registry) {
  // No group names a base from another group, so the order that matters is the one inside each
  // helper.
  RegisterValues(registry);
  RegisterEvents(registry);
  RegisterResources(registry);
}

}  // namespace game
