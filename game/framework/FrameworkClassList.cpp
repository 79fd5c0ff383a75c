/*
 * Hands the framework's classes to the engine as one type list, so a single call with a registry
 * covers values, events, resources, pools and scene flow. What each class exposes is kept with the
 * class, as in Cash::RegisterClass, and this list decides only which classes take part and in what
 * order.
 */
#include "game/framework/FrameworkClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "game/framework/AutoUnloadAsset.h"
#include "game/framework/Cash.h"
#include "game/framework/CollisionCall.h"
#include "game/framework/GameEventBase.h"
#include "game/framework/GameEventsManager.h"
#include "game/framework/GameResource.h"
#include "game/framework/GameResourceManager.h"
#include "game/framework/GameStartCall.h"
#include "game/framework/GameStartEvent.h"
#include "game/framework/LevelLoad.h"
#include "game/framework/LevelNumber.h"
#include "game/framework/LoadManager.h"
#include "game/framework/ParticlePool.h"
#include "game/framework/ParticlePool_animated.h"
#include "game/framework/Pool.h"
#include "game/framework/PooledBehaviour.h"
#include "game/framework/SaveKey.h"
#include "game/framework/SaveKey_Manual.h"
#include "game/framework/SceneBoot.h"
#include "game/framework/ScriptTransformSet.h"
#include "game/framework/ScriptableBool.h"
#include "game/framework/ScriptableEvent.h"
#include "game/framework/ScriptableFloat.h"
#include "game/framework/ScriptableInt.h"
#include "game/framework/ScriptableTransform.h"
#include "game/framework/Scriptable_FootingState.h"
#include "game/framework/Setting.h"
#include "game/framework/TriggerCall.h"
#include "game/framework/WeightSet.h"

namespace game {

void RegisterFrameworkClasses(engine::ClassRegistry& registry) {
  // A base stands before the classes built on it: GameResource<> precedes Cash, whose registration
  // names GameResource<int> further up its chain, and SaveKey precedes SaveKey_Manual. Put a new
  // class after its base and include its header above.
  engine::RegisterClasses<ScriptableBool, ScriptableInt, ScriptableFloat, Scriptable_FootingState, AutoUnloadAsset,
                          ScriptableTransform, ScriptTransformSet, WeightSet, GameEventBase, GameStartEvent,
                          GameEventsManager, GameStartCall, ScriptableEvent, TriggerCall, CollisionCall, GameResource<>, Cash,
                          LevelNumber, GameResourceManager, SaveKey, SaveKey_Manual, Setting, PooledBehaviour, Pool,
                          ParticlePool, ParticlePool_animated, SceneBoot, LevelLoad, LoadManager>(registry);
}

}  // namespace game
