#pragma once
// A bare vehicle for trying the joystick: drives its own transform by the drag, in units per second.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class InputProvider;

class TestRide : public engine::Component {
 public:
  float Speed = 5.f;  // units per second at full strength
  engine::Ref<InputProvider> inputProvider;
  engine::Vec3 MovementDirection{0.f};

 protected:
  void Update() override;

 private:
  bool subscribed_ = false;
  engine::ConnectionSet connections_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
