/*
 * Hands the feedback components and sound event assets to the class registry in a single call,
 * naming them purely by type. A new class needs its header included here and its name added to the
 * list.
 */
#include "game/feedback/FeedbackClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "game/feedback/AlphaSetter.h"
#include "game/feedback/AnimationPlayer.h"
#include "game/feedback/AnimatorAudioPlayer.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/AudioPlayer.h"
#include "game/feedback/AudioSourcePool.h"
#include "game/feedback/AudioTest.h"
#include "game/feedback/BoolDeactivator.h"
#include "game/feedback/HyperAudioEvent.h"
#include "game/feedback/HyperAudioEvent_Random.h"
#include "game/feedback/HyperAudioEvent_Sequenced.h"
#include "game/feedback/HyperAudioEvent_Simple.h"
#include "game/feedback/HyperAudioEvent_loop.h"
#include "game/feedback/MaterialTiling.h"
#include "game/feedback/ParticleRotator.h"
#include "game/feedback/SplashObject.h"
#include "game/feedback/Splasher.h"
#include "game/feedback/VibrationManager.h"

namespace game {

void RegisterFeedbackClasses(engine::ClassRegistry& registry) {
  // The order matters: HyperAudioEvent is the base of the _Simple, _Random, _Sequenced and _loop
  // events, so it has to stay ahead of them.
  engine::RegisterClasses<Splasher, SplashObject, AnimationPlayer, BoolDeactivator, AlphaSetter, MaterialTiling,
                          ParticleRotator, HyperAudioEvent, HyperAudioEvent_Simple, HyperAudioEvent_Random,
                          HyperAudioEvent_Sequenced, HyperAudioEvent_loop, AudioManager, AudioSourcePool, AudioPlayer,
                          AnimatorAudioPlayer, AudioTest, VibrationManager>(registry);
}

}  // namespace game
