#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform* Transform::parent() const {
  Object* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  Invalidate();
}
void Transform::SetLocalRotation(Quat r) {
  localRotation_ = glm::normalize(r);
  Invalidate();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  Invalidate();
}

// World matrices are cached and rebuilt lazily. A stale transform always has stale descendants
// (a world value is only ever computed through its parents), so the walk can stop at one.
// A listener that read the pose when it last heard of a move is told again at the next change,
// whichever transform up the hierarchy it comes from: a clean transform has clean parents, so the
// walk down from any changed parent reaches it.
// The world rotation is cached the same way, and the walk stops only where both wait.
void Transform::Invalidate() {
  if (worldDirty_ && rotationDirty_) return;
  const bool moved = !worldDirty_;
  worldDirty_ = rotationDirty_ = true;
  if (moved && reportsMoves_) owner_->runtime().ObjectMoved(*owner_);
  for (Object* c : owner_->children()) c->transform().Invalidate();
}

const Mat4& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    Mat4 local = glm::translate(Mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.f), localScale_);
    const Transform* p = parent();
    world_ = p ? p->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const {
  if (!parent()) return localPosition_;
  return Vec3(localToWorldMatrix()[3]);
}

// Kept once worked out: a camera and the interface ask for the same rotations many times a frame.
Quat Transform::rotation() const {
  if (rotationDirty_) {
    const Transform* p = parent();
    worldRotation_ = p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
    rotationDirty_ = false;
  }
  return worldRotation_;
}

Vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quat world) {
  const Transform* p = parent();
  SetLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(Vec3 world, Quat rotation) {
  SetPosition(world);
  SetRotation(rotation);
}

void Transform::SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1.f)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(world, 1.f));
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
  const Vec3 d = worldPoint - position();
  if (glm::dot(d, d) > 1e-12f) SetRotation(LookRotation(d, up));
}

}  // namespace engine
