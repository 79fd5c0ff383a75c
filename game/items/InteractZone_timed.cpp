/*
 * Runs a fill timer whose direction comes from the trigger: OnEnter sets TimeScale to 1, OnExit to
 * -1, and Update moves FillTimer by it each frame. When a fill completes, Update empties the timer
 * and then fires the events.
 */
#include "game/items/InteractZone_timed.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/items/Container.h"

namespace game {

// With OpenDuration 1 and a frame of 0.02 s this sets 0.98, so a filling frame of 0.02 s or more
// completes it.
void InteractZone_timed::ForceReady() { FillTimer = OpenDuration - runtime().time().deltaTime(); }

// A zero duration fills at once; the bar then shows full rather than dividing by nothing.
void InteractZone_timed::Update() {
  FillTimer = std::clamp(FillTimer + runtime().time().deltaTime() * static_cast<float>(TimeScale), 0.f, OpenDuration);
  const float fill = OpenDuration > 0.f ? FillTimer / OpenDuration : 1.f;
  if (FillBar) FillBar->SetFillAmount(fill);
  // With a zero duration the timer is always full, so without the TimeScale test a stopped zone
  // would fire every frame.
  if (FillTimer < OpenDuration || TimeScale == 0) return;

  // Emptied before the events, so their handlers already see a timer at 0.
  FillTimer = 0.f;
  if (FillBar) FillBar->SetFillAmount(0.f);
  OnTimerFinish.Invoke();
  if (Container* c = catcher.get()) {
    OnTimerFinish_cathcer.Invoke(*c);
    // Set after the handlers, so it overrides any direction they chose; the next OnEnter starts
    // the timer again.
    TimeScale = 0;
    if (timerAnim) timerAnim->Play(kCloseClip);
  }
}

void InteractZone_timed::OnEnter(Container& other) {
  InteractZone::OnEnter(other);
  catcher = &other;
  if (timerAnim) timerAnim->Play();
  TimeScale = 1;
}

void InteractZone_timed::OnExit(Container& other) {
  InteractZone::OnExit(other);
  if (timerAnim) timerAnim->Play(kCloseClip);
  TimeScale = -1;
}

void InteractZone_timed::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<InteractZone_timed>("InteractZone_timed")
      .Base<InteractZone>()
      .Fields("timerAnim", &InteractZone_timed::timerAnim, "OnTimerFinish", &InteractZone_timed::OnTimerFinish,
              "OnTimerFinish_cathcer", &InteractZone_timed::OnTimerFinish_cathcer, "OpenDuration",
              &InteractZone_timed::OpenDuration, "FillBar", &InteractZone_timed::FillBar)
      .Operation("ForceReady", &InteractZone_timed::ForceReady);
}

}  // namespace game
