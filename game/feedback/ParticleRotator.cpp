#include "game/feedback/ParticleRotator.h"

#include <glm/trigonometric.hpp>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Transform.h"

namespace game {

void ParticleRotator::Awake() { ps.Reset(object().GetComponent<engine::ParticleSystem>()); }

// The shape rotation is kept in degrees, the unit the emitter's shape takes: the 90° tip lays the
// emitter's cone (which opens along its +y) flat, and the heading then turns it with the target.
// Particles already in the air keep the turn they were emitted with.
void ParticleRotator::Update() {
  if (!ps || !ps->isPlaying() || !TargetTransform) return;
  startRotationY = StartRotationFor(TargetTransform->transform().localEulerAngles().y, Offset);
  ps->startRotation = startRotationY;
  if (UpdateShapeRot) {
    shapeRotation = {90.f, glm::degrees(startRotationY), 0.f};
    ps->shapeRotation = shapeRotation;
  }
}

void ParticleRotator::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ParticleRotator>("ParticleRotator")
      .Fields("Offset", &ParticleRotator::Offset, "TargetTransform", &ParticleRotator::TargetTransform,
              "UpdateShapeRot", &ParticleRotator::UpdateShapeRot);
}

}  // namespace game
