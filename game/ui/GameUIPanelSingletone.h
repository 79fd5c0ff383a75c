#pragma once
// A panel that exists once per scene, with class-wide show and hide calls through its Instance.

#include <functional>
#include <string>
#include <utility>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/GameUIPanel.h"

namespace game {

// T is the concrete panel class itself.
template <class T>
class GameUIPanelSingletone : public GameUIPanel {
 public:
  // The panel of class T in the scene; empty while there is none.
  static inline engine::Ref<T> Instance;

  // Registers this base of T as `name` (before T), with the class-wide ShowPanel and HidePanel as
  // operations that scenes and clip events can call.
  static void RegisterClass(engine::ClassRegistry& registry, std::string name) {
    registry.Register<GameUIPanelSingletone<T>>(std::move(name))
        .template Base<GameUIPanel>()
        .Operation("ShowPanel", [](GameUIPanelSingletone<T>&) { ShowPanel(); })
        .Operation("HidePanel", [](GameUIPanelSingletone<T>&) { HidePanel(); });
  }

  // Each does nothing while there is no instance.
  static void ShowPanel() {
    if (T* panel = Instance.get()) panel->Show();
  }
  static void HidePanel() {
    if (T* panel = Instance.get()) panel->Hide();
  }
  // Adds action to the instance's OpenedEvent or ClosedEvent; an empty connection without an instance.
  static engine::Connection RegisterOpenedListener(std::function<void()> action) {
    T* panel = Instance.get();
    return panel ? panel->OpenedEvent.Add(std::move(action)) : engine::Connection{};
  }
  static engine::Connection RegisterClosedListener(std::function<void()> action) {
    T* panel = Instance.get();
    return panel ? panel->ClosedEvent.Add(std::move(action)) : engine::Connection{};
  }
  // Removes a handler added by the matching Register call (nothing once the panel is gone).
  static void UnregisterOpenedListener(engine::Connection& action) { action.Disconnect(); }
  static void UnregisterClosedListener(engine::Connection& action) { action.Disconnect(); }

 protected:
  // A later panel of the same class replaces an earlier one.
  void Awake() override { Instance.Reset(static_cast<T*>(this)); }
  // Gives back the panel's count, then empties Instance if it still names this panel.
  void OnDestroy() override {
    GameUIPanel::OnDestroy();
    if (Instance.get() == static_cast<T*>(this)) Instance.Reset();
  }

  GameUIPanelSingletone() = default;
};

}  // namespace game
