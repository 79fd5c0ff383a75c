#include "engine/anim/AnimClassList.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/MotionClip.h"
#include "engine/assets/ClassRegistry.h"

namespace engine {

void RegisterAnimClasses(ClassRegistry& registry) {
  MotionClip::RegisterClass(registry);
  Animation::RegisterClass(registry);
  AnimatorParameter::RegisterClass(registry);
  AnimatorCondition::RegisterClass(registry);
  AnimatorTransition::RegisterClass(registry);
  AnimatorState::RegisterClass(registry);
  AnimatorLayer::RegisterClass(registry);
  AnimationController::RegisterClass(registry);
}

}  // namespace engine
