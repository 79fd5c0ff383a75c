#pragma once
// A tree, rock, crop or other resource worn down by tool hits: it throws a pickup each time its
// health crosses the next of DropCount thresholds, shows fewer wear stages as it goes, and comes
// back to full health respawnDuration seconds after it was last broken into. Distances in world
// units, times in seconds of game time.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/items/DestrcutionType.h"
#include "game/world/IDestructable.h"

namespace engine {
class Animation;
class Collider;
class Image;
class Object;
}  // namespace engine

namespace game {

class AnimationPlayer;
class HyperAudioEvent;
class ParticlePool;
class PickupItem;

class Minable : public engine::Component, public IDestructable {
 public:
  static constexpr const char* kRespawn = "Respawn";                 // the scheduled respawn's name
  static constexpr const char* kRespawnClip = "Minable_Respawn";     // played on respawn and on destruction

  // Content.
  int MaxHealth = 10;             // full health [Limits: > 0]
  int DropCount = 5;              // drops over a full wear-down [Limits: 1 <= value <= MaxHealth]
  float dropRadius = 1.5f;        // pickups land 0.7 to 1.0 times this far away
  float respawnDuration = 10.f;   // seconds from the last drop (or destruction) to full health
  DestrcutionType toolType = DestrcutionType::Chop;
  std::vector<engine::Ref<engine::Object>> graphicLevels;  // wear stages, lowest first
  engine::Ref<engine::Object> leftOver;                    // shown while destroyed; may be absent
  bool combined = false;  // true: one stage object at a time; false: stages stack up
  engine::Ref<PickupItem> targetDrop;                      // the pickup template a drop throws
  engine::Ref<ParticlePool> break_ps;                      // played at each drop
  float breakPs_offset = 0.f;                              // how far above the position it plays
  engine::Ref<HyperAudioEvent> Break_sfx;                  // may be absent
  engine::Ref<engine::Animation> timer_anim;               // the countdown display; may be absent
  engine::Ref<engine::Image> image_fill;                   // its fill; needed with timer_anim
  engine::Ref<AnimationPlayer> popup;                      // shown on each drop; may be absent

  // Raised when a hit destroys the minable.
  engine::OwnedEvent<Minable> FullCutEvent;

  // State: taken from the children when created.
  engine::Ref<engine::Collider> col;    // enabled while the minable can be hit
  engine::Ref<engine::Animation> anim;  // its default clip is the hit shake
  int health = 0;
  int nextHealthLimit = 0;  // the next drop happens at or below this health

  bool IsActive() const;
  DestrcutionType type() const override { return toolType; }
  bool Hit(int damage) override;
  // Back to full health, with the respawn clip.
  void Respawn() { Activate(true, true); }

  // Health lost per drop: MaxHealth div DropCount, at least 1.
  int DropStep() const;
  // How many wear stages the current health shows: floor(health / MaxHealth × stage count).
  int Stage() const;
  // True while a respawn is scheduled or its countdown runs.
  bool Respawning() const;

 protected:
  void Awake() override;

  // Throws one pickup around the minable; nullptr without a pickup template or a free copy.
  virtual PickupItem* Drop();
  void Activate(bool active, bool animate);

 private:
  void UpdateGraphic();
  void ScheduleRespawn();
  engine::Sequence RespawnCountdown(float duration);

  engine::SequenceHandle countdown_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
