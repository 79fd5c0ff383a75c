#pragma once
// A zone with a fill timer: standing in it for OpenDuration seconds fires it once; leaving early
// drains the bar at the same rate, and after a completed fill it waits for a new entry.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/WiredEvent.h"
#include "engine/core/Ref.h"
#include "game/items/InteractZone.h"

namespace engine {
class Animation;
class Image;
}  // namespace engine

namespace game {

class InteractZone_timed : public InteractZone {
 public:
  static constexpr const char* kCloseClip = "EntranceTimer_Close";

  engine::Ref<engine::Animation> timerAnim;  // the timer display's clips, may be empty
  engine::WiredEvent<> OnTimerFinish;
  engine::WiredEvent<Container&> OnTimerFinish_cathcer;
  float FillTimer = 0.f;     // seconds filled
  int TimeScale = 0;         // +1 filling, -1 draining, 0 stopped
  float OpenDuration = 1.f;  // seconds to fill
  engine::Ref<engine::Image> FillBar;
  engine::Ref<Container> catcher;  // the carrier that entered last

  // Fills the timer to one frame short of full, so the next frame completes it while filling.
  void ForceReady();

 protected:
  void Update() override;

  void OnEnter(Container& other) override;
  void OnExit(Container& other) override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
