#include "game/ui/StartPanel.h"

#include "engine/assets/ClassRegistry.h"
#include "game/framework/GameStartEvent.h"

namespace game {

void StartPanel::OnShow() {
  if (engine::Animation* pulse = prompt.get()) pulse->Play();
}

// Hiding first: handlers of the start event find the start screen already gone.
void StartPanel::TapToStart() {
  Hide();
  GameStartEvent::Invoke();
}

void StartPanel::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<StartPanel>("StartPanel")
      .Base<GameUIPanel>()
      .Field("prompt", &StartPanel::prompt)
      .Operation("TapToStart", &StartPanel::TapToStart);
}

}  // namespace game
