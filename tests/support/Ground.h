#pragma once
// Flat walkable ground for tests that walk, throw or probe: a box collider tagged "Ground" on the
// game's ground layer, its top at y = 0 and centred on the origin.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/GameLayers.h"

namespace testsupport {

inline engine::BoxCollider& AddGround(engine::Runtime& runtime, float width, float depth,
                                      const std::string& name = "Island") {
  engine::Runtime::Batch batch(runtime);
  engine::Object& ground = runtime.CreateObject(name);
  ground.SetTag("Ground");
  ground.SetLayer(game::kGroundLayer);
  auto& box = ground.AddComponent<engine::BoxCollider>();
  box.size = {width, 1.f, depth};
  box.center = {0.f, -0.5f, 0.f};
  return box;
}

}  // namespace testsupport
