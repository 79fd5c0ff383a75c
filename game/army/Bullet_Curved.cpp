/*
 * Flies a bullet along an arc, one step per Update, after Go has fixed the start, the end and the
 * pace. Update advances the curve time, places and turns the bullet, and calls Hit when the time
 * reaches duration.
 */
#include "game/army/Bullet_Curved.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/items/VectorMath.h"

namespace game {

void Bullet_Curved::ObjectInitiated() { duration = DropCurve.length(); }

// A bullet launched from right above its target has no flat distance: it takes the curve's own time.
void Bullet_Curved::Go() {
  time = 0.f;
  startPos = transform().position();
  if (IFightTarget* t = target.get()) endPos = t->position() + engine::kUp;
  engine::Vec3 flat = endPos - startPos;
  flat.y = 0.f;
  const float distance = glm::length(flat);
  // Worked out once at launch: with duration 1, distance 20 and speed 10 the flight should take 2
  // seconds, so the multiplier is 1 / (20 / 10) = 0.5. A target that moves later changes the path,
  // not the flight time.
  speedMultiplier = speedBased && distance > 1e-4f && duration > 0.f ? duration / (distance / speed) : 1.f;
  if (distance > 1e-4f) transform().SetForward(flat / distance);
}

void Bullet_Curved::Update() {
  if (IFightTarget* t = target.get(); t && t->IsAlive()) endPos = t->position() + engine::kUp;
  // Capped at duration, so the last step lands exactly on the curve's end time.
  time = std::min(time + runtime().time().deltaTime() * speedMultiplier, duration);
  const engine::Vec3 control = (startPos + endPos) * 0.5f + CurveAmount * engine::kUp;
  const engine::Vec3 at = VectorMath::TriLerp(startPos, control, endPos, DropCurve.Evaluate(time));
  const engine::Vec3 step = at - transform().position();
  transform().SetPosition(at);
  if (glm::dot(step, step) > 1e-8f) transform().SetForward(step);
  if (time >= duration) Hit();
}

void Bullet_Curved::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<Bullet_Curved>("Bullet_Curved")
      .Base<Bullet>()
      .Fields("CurveAmount", &Bullet_Curved::CurveAmount, "DropCurve", &Bullet_Curved::DropCurve, "speedBased",
              &Bullet_Curved::speedBased)
      .Field("speed", &Bullet_Curved::speed, engine::Positive());
}

}  // namespace game
