/*
 * Hands the audio component classes to the registry in one call, source before listener.
 */
#include "engine/audio/AudioClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioClasses(ClassRegistry& registry) { RegisterClasses<AudioSource, AudioListener>(registry); }

}  // namespace engine
