#include "game/feedback/AlphaSetter.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Runtime.h"

namespace game {

void AlphaSetter::Activate(bool Active) { TargetAlpha = Active ? MaxAlpha : MinAlpha; }

void AlphaSetter::Start() {
  if (target) BaseColor = target->color;
}

// The sprite is written every frame from the first one on, so it starts fully transparent.
void AlphaSetter::Update() {
  CurrentAlpha = engine::MoveTowards(CurrentAlpha, TargetAlpha, SwitchSpeed * runtime().time().deltaTime());
  if (!target) return;
  engine::Vec4 c = BaseColor;
  c.w = CurrentAlpha;
  target->color = c;
}

void AlphaSetter::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<AlphaSetter>("AlphaSetter")
      .Fields("target", &AlphaSetter::target, "SwitchSpeed", &AlphaSetter::SwitchSpeed, "MaxAlpha",
              &AlphaSetter::MaxAlpha, "MinAlpha", &AlphaSetter::MinAlpha)
      .Operation("Activate", &AlphaSetter::Activate);
}

}  // namespace game
