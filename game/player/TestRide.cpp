#include "game/player/TestRide.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/player/InputProvider.h"

namespace game {

// Subscribing on the first frame rather than on creation lets a manager placed in the same scene be
// found instead of a second one being made.
void TestRide::Update() {
  if (!subscribed_ && inputProvider) {
    subscribed_ = true;
    connections_ += inputProvider->OnTouch([this](bool) { MovementDirection = engine::Vec3(0.f); });
    connections_ += inputProvider->OnDrag([this](engine::Vec3 direction, float strength) {
      MovementDirection = direction * strength;
    });
  }
  transform().Translate(transform().TransformDirection(MovementDirection * Speed * runtime().time().deltaTime()));
}

void TestRide::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<TestRide>("TestRide").Fields("Speed", &TestRide::Speed, "inputProvider", &TestRide::inputProvider);
}

}  // namespace game
