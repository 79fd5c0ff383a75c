/*
 * Passes one class registry through the physics, UI, animation, render, navigation and audio
 * registration functions in that order, so a single call covers all six engine subsystems.
 */
#include "engine/assets/EngineClassList.h"

#include "engine/anim/AnimClassList.h"
#include "engine/audio/AudioClassList.h"
#include "engine/nav/NavClassList.h"
#include "engine/physics/PhysicsClassList.h"
#include "engine/render/RenderClassList.h"
#include "engine/ui/UiClassList.h"

namespace engine {

void RegisterEngineClasses(ClassRegistry& registry) {
  RegisterPhysicsClasses(registry);
  RegisterUiClasses(registry);
  RegisterAnimClasses(registry);
  RegisterRenderClasses(registry);
  RegisterNavClasses(registry);
  RegisterAudioClasses(registry);
}

}  // namespace engine
