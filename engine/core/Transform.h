#pragma once
// Position, rotation and scale of a scene object, local to its parent; world values are derived.

#include "engine/core/Math.h"

namespace engine {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return *owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const;
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat r);
  void SetLocalScale(Vec3 s);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

  // World-space values (world units, degrees).
  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const;
  Vec3 lossyScale() const;
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPositionAndRotation(Vec3 world, Quat rotation);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  // Turns the transform so that +z points along direction (world).
  void SetForward(Vec3 direction);

  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
  // Rotates by Euler degrees about the transform's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * Euler(degrees)); }
  // Rotates so that forward points at a world point.
  void LookAt(Vec3 worldPoint, Vec3 up = kUp);

  // From now on the runtime's move listeners hear of this object each time its world pose may
  // have changed (once, until the pose is next worked out).
  void ReportMoves() { reportsMoves_ = true; }

 private:
  friend class Object;
  void Invalidate();

  // What a pose change reads and writes comes first, together (an animated part is written every
  // frame); the cached world matrix after it.
  Object* owner_;
  mutable bool worldDirty_ = true;
  mutable bool rotationDirty_ = true;  // worldRotation_ waits to be worked out again
  bool reportsMoves_ = false;
  Vec3 localPosition_{0.f};
  Quat localRotation_{1.f, 0.f, 0.f, 0.f};
  Vec3 localScale_{1.f};
  mutable Mat4 world_{1.f};
  mutable Quat worldRotation_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace engine
