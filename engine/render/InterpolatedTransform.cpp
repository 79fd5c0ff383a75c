#include "engine/render/InterpolatedTransform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/EnabledList.h"

namespace engine {

const std::vector<InterpolatedTransform*>& InterpolatedTransform::Enabled() {
  return EnabledList<InterpolatedTransform>::All();
}

void InterpolatedTransform::Snap() {
  previousPosition_ = posed_ ? steppedPosition_ : transform().localPosition();
  previousRotation_ = posed_ ? steppedRotation_ : transform().localRotation();
}

void InterpolatedTransform::OnEnable() {
  listed_.Join(this);
  Snap();
}

void InterpolatedTransform::OnDisable() {
  Unpose();
  listed_.Leave();
}

void InterpolatedTransform::FixedUpdate() {
  previousPosition_ = transform().localPosition();
  previousRotation_ = transform().localRotation();
}

void InterpolatedTransform::PoseAll(float fraction) {
  for (InterpolatedTransform* t : Enabled()) t->Pose(fraction);
}

void InterpolatedTransform::UnposeAll() {
  for (InterpolatedTransform* t : Enabled()) t->Unpose();
}

// Local values, so that a part that turns under a moving root (the character's model) glides in its
// own turn while the root glides in its walk.
void InterpolatedTransform::Pose(float fraction) {
  if (posed_) return;
  Transform& t = transform();
  steppedPosition_ = t.localPosition();
  steppedRotation_ = t.localRotation();
  if (glm::distance(previousPosition_, steppedPosition_) > teleportDistance) Snap();
  posedPosition_ = glm::mix(previousPosition_, steppedPosition_, fraction);
  posedRotation_ = glm::slerp(previousRotation_, steppedRotation_, fraction);
  if (posedPosition_ == steppedPosition_ && posedRotation_ == steppedRotation_) return;
  t.SetLocalPosition(posedPosition_);
  t.SetLocalRotation(posedRotation_);
  posed_ = true;
}

// Something that placed the object while it was posed (a late update) wins over the stepped pose.
void InterpolatedTransform::Unpose() {
  if (!posed_) return;
  posed_ = false;
  Transform& t = transform();
  if (t.localPosition() == posedPosition_) t.SetLocalPosition(steppedPosition_);
  if (t.localRotation() == posedRotation_) t.SetLocalRotation(steppedRotation_);
}

void InterpolatedTransform::RegisterClass(ClassRegistry& registry) {
  registry.Register<InterpolatedTransform>("InterpolatedTransform")
      .Field("teleportDistance", &InterpolatedTransform::teleportDistance);
}

}  // namespace engine
