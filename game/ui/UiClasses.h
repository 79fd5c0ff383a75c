#pragma once
// Registers the interface panels and heads-up widgets with their fields and operations.

#include <string>

#include "engine/assets/ClassRegistry.h"
#include "game/ui/GameUIPanelSingletone.h"

namespace game {

void RegisterUiClasses(engine::ClassRegistry& registry);

// Registers the singleton base of panel class T (call before registering T with it as Base), with
// the class-wide ShowPanel and HidePanel as operations that scenes and clip events can call.
template <class T>
void RegisterPanelSingletone(engine::ClassRegistry& registry, std::string name) {
  registry.Register<GameUIPanelSingletone<T>>(std::move(name))
      .template Base<GameUIPanel>()
      .Operation("ShowPanel", [](GameUIPanelSingletone<T>&) { GameUIPanelSingletone<T>::ShowPanel(); })
      .Operation("HidePanel", [](GameUIPanelSingletone<T>&) { GameUIPanelSingletone<T>::HidePanel(); });
}

}  // namespace game
