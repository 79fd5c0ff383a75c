#pragma once
// One standing place on a rank: shown empty, glowing while reserved for a soldier on its way, and
// hidden while the soldier stands on it.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Object;
class ParticleSystem;
}  // namespace engine

namespace game {

enum class RankPointState { empty = 0, reserved = 1, full = 2 };

class RankPoint : public engine::Component {
 public:
  static constexpr const char* kEmptyClip = "rankP_Empty";

  engine::Ref<engine::ParticleSystem> ps;  // the reserved glow, may be empty
  engine::Ref<engine::Animation> anim;     // its default clip is the reserved one; found on the object when empty

  // Called on the template: a copy under parent placed at worldPos (world units).
  RankPoint& Create(engine::Object& parent, engine::Vec3 worldPos) const;
  void SetState(RankPointState state);
  RankPointState state() const { return state_; }

 protected:
  void Awake() override;

 private:
  RankPointState state_ = RankPointState::empty;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
