#pragma once
// Enlarges its object while the player stands inside a box on the ground, and shrinks it back when
// the player leaves.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/framework/ScriptableTransform.h"

namespace game {

class ProximityScaler : public engine::Component {
 public:
  // The box's centre object.
  engine::Ref<engine::Object> CenterPoint;
  // The player's position.
  engine::Ref<ScriptableTransform> playerRef;
  // Box width along world x and depth along world z, world units; the bounds are exclusive.
  engine::Vec2 BoxSize{1.f, 1.f};
  // Shift of the box centre along world x and world z, world units.
  engine::Vec2 Offset{0.f, 0.f};
  // Added to the start size (uniform scale) while the player is inside.
  float SizeIncreaseAmount = 0.f;
  // Fraction of the way to the target size covered per second.
  float LerpPower = 1.f;

  // The uniform scale being approached.
  engine::Vec3 TargetSize{1.f};
  // The object's local scale along x on its first frame.
  float StartSize = 1.f;

  // Offset in world axes: (Offset.x, 0, Offset.y).
  engine::Vec3 OffsetV() const { return {Offset.x, 0.f, Offset.y}; }
  // Whether a world point is inside the box (height is ignored).
  bool IsInside(engine::Vec3 point) const;
  // Back to the start size at once.
  void ResetSize();

 protected:
  void Start() override;
  void Update() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
