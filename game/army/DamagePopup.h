#pragma once
// A pooled floating number: called on a template, Create shows a number of a damage kind under a
// parent; it jumps up along a short tilted arc in the parent's space (so it follows a walking
// soldier), waits at the top and hides when its clip ends, going back to its pool.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/army/DamageType.h"
#include "game/framework/PooledBehaviour.h"

namespace engine {
class Animation;
class Object;
class TextMesh;
}  // namespace engine

namespace game {

class DamageData;
struct DamageStruct;

class DamagePopup : public PooledBehaviour {
 public:
  engine::Ref<engine::TextMesh> num_txt;
  float duration = 0.4f;  // seconds of the jump [Limits: > 0]
  float angle = 25.f;     // largest tilt of the jump from straight up, degrees
  engine::Ref<DamageData> data;
  engine::Ref<engine::Animation> anim;  // taken when the pool makes the copy; its default clip ends by hiding

  // Called on the template: shows Num as a number of kind Type at relativePos (parent's local
  // units) under parent. Returns the copy, or nullptr.
  DamagePopup* Create(engine::Object& parent, engine::Vec3 relativePos, int Num, DamageType Type);
  // Both hide the popup (for the event at the end of its clip).
  void Deactive();
  void Disable();

  void ObjectInitiated() override;

 private:
  void setNum(int Num);
  void Init(const DamageStruct& kind);
  engine::Sequence Jump(float height);

  engine::SequenceHandle jump_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
