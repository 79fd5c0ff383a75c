/*
 * Registers the animation classes, from MotionClip to AnimationController, with the registry
 * passed in, in a list that puts the controller last.
 */
#include "engine/anim/AnimClassList.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/MotionClip.h"
#include "engine/assets/ClassRegistry.h"

namespace engine {

void RegisterAnimClasses(ClassRegistry& registry) {
  RegisterClasses<MotionClip, Animation, AnimatorParameter, AnimatorCondition, AnimatorTransition, AnimatorState,
                  AnimatorLayer, AnimationController>(registry);
}

}  // namespace engine
