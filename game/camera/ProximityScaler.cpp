#include "game/camera/ProximityScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace game {

void ProximityScaler::Start() {
  StartSize = transform().localScale().x;
  TargetSize = engine::Vec3(StartSize);
}

bool ProximityScaler::IsInside(engine::Vec3 point) const {
  const engine::Object* center = CenterPoint.get();
  if (!center) return false;
  const engine::Vec3 c = center->transform().position() + OffsetV();
  return std::abs(2.f * (point.x - c.x)) < BoxSize.x && std::abs(2.f * (point.z - c.z)) < BoxSize.y;
}

void ProximityScaler::ResetSize() {
  TargetSize = engine::Vec3(StartSize);
  transform().SetLocalScale(TargetSize);
}

// The glide snaps onto the target once it is within 5 % of the size change, so it ends in a few
// frames instead of creeping on. The margin is taken by size, so a scaler that shrinks snaps too.
void ProximityScaler::Update() {
  if (!CenterPoint || !playerRef) return;
  const bool inside = IsInside(playerRef->position());
  TargetSize = engine::Vec3(StartSize + (inside ? SizeIncreaseAmount : 0.f));
  const engine::Vec3 scale = transform().localScale();
  if (scale.x == TargetSize.x) return;
  const float t = std::min(1.f, LerpPower * runtime().time().deltaTime());
  engine::Vec3 next = engine::Lerp(scale, TargetSize, t);
  if (std::abs(next.x - TargetSize.x) < std::abs(SizeIncreaseAmount) * 0.05f) next = TargetSize;
  transform().SetLocalScale(next);
}

void ProximityScaler::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ProximityScaler>("ProximityScaler")
      .Fields("CenterPoint", &ProximityScaler::CenterPoint, "playerRef", &ProximityScaler::playerRef, "BoxSize",
              &ProximityScaler::BoxSize, "Offset", &ProximityScaler::Offset, "SizeIncreaseAmount",
              &ProximityScaler::SizeIncreaseAmount, "LerpPower", &ProximityScaler::LerpPower)
      .Operation("ResetSize", &ProximityScaler::ResetSize);
}

}  // namespace game
