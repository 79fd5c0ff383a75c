#pragma once
// The ears of the scene, usually on the camera: positioned sounds are heard from here.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/audio/SpatialMix.h"
#include "engine/core/Component.h"

namespace engine {

class Runtime;

class AudioListener : public Component {
 public:
  // The listener that hears the game: the most recently enabled one that still is; nullptr if none.
  static AudioListener* Main();
  // Main(), or else the first enabled listener on an active object of the active scene, then of the
  // kept objects (found even before its enable call has run during a scene load).
  static AudioListener* Find(Runtime& runtime);

  ListenerPose pose() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
