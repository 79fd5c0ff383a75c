#pragma once
// A pooled, purely visual flight of one item from a point to a target along an arc, spinning and
// scaling on the way; calls back in the frame it arrives, then goes back to its pool.

#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/PooledBehaviour.h"

namespace engine {
class Transform;
}

namespace game {

class ItemTransfer : public PooledBehaviour {
 public:
  // How far the arc's control point is pushed sideways and up (world units).
  float CurveAmount = 1.f;
  // Elapsed seconds → progress along the arc (0 start, 1 arrival); its last key's time is the duration.
  engine::AnimationCurve DropCurve;
  // Elapsed seconds → uniform scale.
  engine::AnimationCurve SizeCurve;

  // Run-time state of the current flight.
  float duration = 0.f;  // seconds, DropCurve's length, taken when the pool makes the copy
  float time = 0.f;      // seconds flown
  engine::Quat startRot{engine::kIdentity};
  engine::Quat targetRot{engine::kIdentity};
  std::function<engine::Vec3()> endPos;  // asked every frame
  engine::Vec3 startPos{0.f};
  engine::Vec3 midPos{0.f};
  std::function<void()> callBack;
  bool update = false;

  // Called on a template: flies a copy from Pos to the fixed point TargetPoint (world units);
  // CallBack (may be empty) runs on arrival. Returns the flying copy.
  ItemTransfer* Create(engine::Vec3 Pos, engine::Vec3 TargetPoint, std::function<void()> CallBack);
  // The same toward a moving transform: its world position + 1 unit up, followed every frame (the
  // last known point once its object is gone).
  ItemTransfer* Create(engine::Vec3 Pos, engine::Transform& TargetPoint, std::function<void()> CallBack);

  void ObjectInitiated() override;

 protected:
  void Update() override;

 private:
  void Goto(std::function<engine::Vec3()> target);
  void OnReach();

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
