#pragma once
// Opens, closes and nudges a badge or sign by clip name: the default clip, Prefix + "_Close", Prefix + "_notif".

#include <string>

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AnimationPlayer : public engine::Component {
 public:
  static constexpr const char* kCloseSuffix = "_Close";
  static constexpr const char* kNotifSuffix = "_notif";
  // A re-enable sooner than this after a disable does not replay the opening (seconds).
  static constexpr float kReopenDelay = 0.05f;

  std::string Prefix;
  engine::Ref<engine::Animation> Anim;
  // Game time of the last disable (seconds); 0 at start.
  float pretime = 0.f;

  // Whether the own scene object is active (its own flag).
  bool IsActive() const;

  // true: activates the own object, which plays the opening; false: plays the close clip, whose
  // end is expected to call Deactive().
  void Activate(bool Active);
  // Plays the nudge clip, only while the object is active and nothing is playing.
  void Notif();
  // Deactivates the own object (for an event at the end of the close clip).
  void Deactive();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
