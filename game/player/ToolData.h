#pragma once
// One of the character's tools: the kind of target it works on, its damage per swing, its hit
// effect, its swing trail and its model in the character's hand.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/framework/ScriptableProperty.h"
#include "game/items/DestrcutionType.h"

namespace engine {
class Object;
class TrailRenderer;
}  // namespace engine

namespace game {

class ParticlePool;

struct ToolData {
  DestrcutionType Type = DestrcutionType::Chop;
  ScriptableProperty<int> ToolDmg;              // damage per swing, read at each hit
  engine::Ref<ParticlePool> Hit_ps;             // hit effect template; may be absent
  engine::Ref<engine::TrailRenderer> Trail;     // the swing trail; the hit effect plays where it is
  engine::Ref<engine::Object> ToolObject;       // the model in the hand

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
