#pragma once
// Something the enemy holds in the world (a tool, a spell staff, a caged character): shown as a
// translucent silhouette with a marker until its guard falls; then released (the silhouette fades
// in 0.5 s and its collection zone opens), unlocked when the carrier walks in (the concrete kind
// gives its reward) and finally glowing away. Whether the reward was already taken is up to the
// concrete kind, so a collected item never comes back.

#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class Animation;
class Material;
class MeshRenderer;
class Object;
class ParticleSystem;
}  // namespace engine

namespace game {

class InteractZone;
class ParticlePool;

// Where an item is in its life.
enum class CaptureState { Captured, Released, Unlocked };

class CapturedItem : public engine::Component {
 public:
  static constexpr const char* kSilhouettePath = "Materials/ItemSilhouatte";
  static constexpr float kFadeDuration = 0.5f;  // seconds of the silhouette's fade on release

  engine::Ref<InteractZone> zone;  // the collection zone; the scene wires its entry to Unlock
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;  // the parts that wear the silhouette
  float maxAlpha = 0.8f;           // the silhouette's opacity while captured
  bool focus = true;               // release moves the camera to the item
  engine::AnimationCurve glowCurve;  // seconds → silhouette opacity while glowing away
  engine::Ref<ParticlePool> deactivePS;  // played where the item vanishes, may be empty
  engine::Ref<engine::Object> notif;     // the "captured" marker, may be empty
  engine::Ref<engine::ParticleSystem> activatePs;  // played while waiting to be collected, may be empty
  engine::Ref<engine::Animation> anim;             // the item's clips, may be empty
  engine::OwnedEvent<CapturedItem> EnableEvent;    // whenever the component is enabled
  engine::OwnedEvent<CapturedItem> UnlockEvent;    // when the item is unlocked
  std::unique_ptr<engine::Material> mat;  // this item's own silhouette

  CapturedItem();
  ~CapturedItem() override;

  CaptureState state() const { return state_; }

  // Releases the item: called when its guard is defeated; nothing once the reward is taken.
  virtual void Activate();
  // The carrier reached the opened zone: the concrete kind gives its reward, then this raises
  // UnlockEvent.
  virtual void Unlock();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Whether the reward was already taken.
  virtual bool isUnlocked() const = 0;
  // The glow-and-vanish sequence; the item's object goes at its end.
  virtual void Deactive();
  // Marks the item unlocked; false when it already was (a second entry into the zone).
  bool BeginUnlock();

 private:
  engine::Sequence Fade();
  engine::Sequence Glow();
  void SetAlpha(float alpha);

  CaptureState state_ = CaptureState::Captured;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
