#pragma once
// Draws its object between the poses of the last two physics steps, so that something moved only in
// physics steps (50 a second) glides on every frame (60 a second) instead of standing still one
// frame in six. Only the drawing sees the in-between pose: the renderer poses every interpolated
// object before the late update and puts the stepped pose back after drawing, so the simulation,
// the state dump and the saved game keep the stepped values.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/EnabledList.h"

namespace engine {

class InterpolatedTransform : public Component {
 public:
  // A move longer than this in one physics step (world units) is a jump: shown at once.
  float teleportDistance = 2.f;

  // Forgets the previous step: until the next step the object is drawn where it is.
  void Snap();

  // Poses every enabled one at `fraction` (0..1) of the way from its previous step to its last one.
  static void PoseAll(float fraction);
  // Puts back the stepped pose of every posed one that nothing moved since.
  static void UnposeAll();
  static const std::vector<InterpolatedTransform*>& Enabled();

  // First in every physics step, so the pose it keeps is the one from before the step's movers.
  int ExecutionOrder() const override { return kFirst; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  static constexpr int kFirst = -1'000'000;

  void Pose(float fraction);
  void Unpose();

  Vec3 previousPosition_{0.f};  // local, at the start of the last physics step
  Quat previousRotation_{1.f, 0.f, 0.f, 0.f};
  Vec3 steppedPosition_{0.f};  // local, as the simulation left it, while posed
  Quat steppedRotation_{1.f, 0.f, 0.f, 0.f};
  Vec3 posedPosition_{0.f};
  Quat posedRotation_{1.f, 0.f, 0.f, 0.f};
  bool posed_ = false;
  EnabledList<InterpolatedTransform>::Place listed_;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
