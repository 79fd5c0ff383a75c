#include "game/world/NPC.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/AnimationController.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

// Below this squared horizontal distance there is no way left to face; a target straight above or
// below the character ends the walk instead of leaving it turning on the spot for ever.
constexpr float kNoHeading = 1e-6f;

}  // namespace

void NPC::SetPosition(engine::Vec3 position, engine::Vec3 LookDirection) {
  transform().SetPosition(position);
  Look(LookDirection);
}

void NPC::GoTo(engine::Vec3 position, engine::Vec3 lookDirection, std::function<void()> callBack) {
  StopSequence(walk_);
  walk_ = StartSequence(Walk(position, lookDirection, std::move(callBack)));
}

void NPC::CageNPC() { SetState(kCaged); }

void NPC::Stand() { SetState(kStanding); }

// The last stretch is slowed by |h|² / 2 once that falls below 1, so the character settles onto
// the point instead of overshooting it; it stops within one unit (3D).
engine::Sequence NPC::Walk(engine::Vec3 target, engine::Vec3 lookDirection, std::function<void()> callBack) {
  SetState(kWalking);
  for (;;) {
    const engine::Vec3 here = transform().position();
    const engine::Vec3 toTarget = target - here;
    if (glm::dot(toTarget, toTarget) <= 1.f) break;
    const engine::Vec3 h{toTarget.x, 0.f, toTarget.z};
    const float h2 = glm::dot(h, h);
    if (h2 < kNoHeading) break;
    const float dt = runtime().time().deltaTime();
    if (engine::Object* model = graphic.get()) {
      engine::Transform& t = model->transform();
      t.SetRotation(engine::RotateTowards(t.rotation(), engine::LookRotation(h), rotationSpeed * dt));
    }
    transform().SetPosition(here + glm::normalize(h) * moveSpeed * std::min(h2 * 0.5f, 1.f) * dt);
    co_await engine::EndOfFrame{};
  }
  SetState(kStanding);
  Look(lookDirection);
  if (callBack) callBack();
}

void NPC::SetState(int state) {
  if (engine::AnimationController* controller = anim.get()) controller->SetInteger(kStateParameter, state);
}

void NPC::Look(engine::Vec3 direction) {
  if (engine::Object* model = graphic.get()) model->transform().SetRotation(engine::LookRotation(direction));
}

void NPC::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<NPC>("NPC")
      .Fields("graphic", &NPC::graphic, "moveSpeed", &NPC::moveSpeed, "rotationSpeed", &NPC::rotationSpeed, "anim",
              &NPC::anim)
      .Operation("CageNPC", &NPC::CageNPC);
}

}  // namespace game
