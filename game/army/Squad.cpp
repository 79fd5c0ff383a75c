/*
 * Moves soldiers in formation and gives them new opponents as they win. StoreSoldierPos records
 * each member's offset, March moves the squad's own transform, and UpdateSoldiersPos sends members
 * to their turned offsets, so the offsets must be stored before a march. Attack and OnSoldierWin
 * draw targets from the other squad, and a death takes the member out. The lists soldiers, deaths_
 * and soldiersPos share one index, which RemoveAt preserves.
 */
#include "game/army/Squad.h"

#include <algorithm>
#include <limits>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavigationService.h"
#include "game/army/Soldier.h"
#include "game/army/SoldierBehaviour.h"
#include "game/framework/ParticlePool.h"

namespace game {

namespace {

float FlatDistance(engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

void Squad::AddSoldiers(std::span<Soldier* const> newSoldiers) {
  for (Soldier* s : newSoldiers) {
    // Skipped before either list grows, so soldiers[k] and deaths_[k] belong to the same member.
    if (!s) continue;
    soldiers.emplace_back(s);
    deaths_.emplace_back(s->AddDeathHandler([this](IFightTarget& dead) { OnSoldierDeath(dead); }));
  }
}

void Squad::StoreSoldierPos() {
  // The turn is reset first, so that plain differences in position are the unturned offsets
  // FormationPoint expects.
  transform().SetRotation(engine::kIdentity);
  const engine::Vec3 centre = transform().position();
  soldiersPos.clear();
  soldiersPos.reserve(soldiers.size());
  // An empty reference still gets an entry, or the later offsets would shift to the wrong members.
  for (const auto& s : soldiers) soldiersPos.push_back(s ? s->position() - centre : engine::Vec3(0.f));
}

// Needs i within soldiersPos. With the squad at (10, 0, 0) and offset (2, 0, 1), no turn gives
// (12, 0, 1) and a half turn about the vertical gives (8, 0, -1).
engine::Vec3 Squad::FormationPoint(int i) const {
  return transform().position() + transform().rotation() * soldiersPos[static_cast<std::size_t>(i)];
}

void Squad::UpdateSoldiersPos() {
  const float followSpeed = speed * kFollowFactor;
  // Members added since the last StoreSoldierPos have no offset yet and get no point here.
  for (int i = 0; i < SoldierCount() && i < static_cast<int>(soldiersPos.size()); ++i)
    if (Soldier* s = soldiers[static_cast<std::size_t>(i)].get())
      if (SoldierBehaviour* b = s->behaviour()) b->SetTargetPos(FormationPoint(i), followSpeed);
}

// Without a navigation mesh, or without a way there, the path has no corners: the callback runs at
// once and the fight starts where the squad stands.
void Squad::MoveToPoint(engine::Vec3 targetPos, std::function<void()> callBack) {
  std::vector<engine::Vec3> corners;
  if (engine::NavigationService* nav = engine::NavigationService::Current())
    corners = nav->CalculatePath(transform().position(), targetPos).corners;
  // An earlier march is stopped first, or two of them would move the same transform.
  currentMove.Stop();
  currentMove = StartSequence(March(std::move(corners), std::move(callBack)));
}

// One step per physics step: the squad moves toward the corner and turns its formation toward the
// way it goes, then its members are told their new points. A corner already within stopDistance is
// passed over in the same step.
engine::Sequence Squad::March(std::vector<engine::Vec3> corners, std::function<void()> callBack) {
  for (const engine::Vec3& corner : corners) {
    while (FlatDistance(transform().position(), corner) >= stopDistance) {
      const engine::Vec3 at = transform().position();
      const engine::Vec3 d = glm::normalize(corner - at);
      const float dt = engine::Time::kFixedDeltaTime;
      transform().SetPosition(at + d * speed * dt);
      const engine::Vec3 flat{d.x, 0.f, d.z};
      // On a purely vertical step there is no heading, and normalizing a zero vector would spoil
      // the rotation.
      if (glm::dot(flat, flat) > 0.f)
        transform().SetRotation(
            engine::Slerp(transform().rotation(), engine::LookRotation(glm::normalize(flat)), dt * rotationSpeed));
      co_await engine::NextPhysicsStep{};
      UpdateSoldiersPos();
    }
  }
  // Cleared before the callback, because clearing after it would wipe the handle of a new march
  // the callback may have started.
  currentMove = {};
  if (callBack) callBack();
}

void Squad::Attack(Squad& target) {
  targetSquad = &target;
  // Walks a copy, so members lost while the attacks are handed out cannot invalidate the loop.
  for (const auto& member : std::vector<engine::Ref<Soldier>>(soldiers)) {
    Soldier* s = member.get();
    if (!s || !s->behaviour()) continue;
    s->behaviour()->Attack(target.GetTarget(s->position()), [self = engine::Ref<Squad>(this)](SoldierBehaviour& b) {
      if (self) self->OnSoldierWin(b);
    });
  }
}

// Picks the living member with the lowest squared distance plus a random jitter, or nullptr when
// none lives. The jitter decides mainly between near equals: 10 and 10.1 units score about 2 apart
// before it, 10 and 20 units score 300 apart.
Soldier* Squad::GetTarget(engine::Vec3 pos) {
  Soldier* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  engine::Random& random = runtime().random();
  for (const auto& member : soldiers) {
    Soldier* s = member.get();
    if (!s || !s->IsAlive()) continue;
    const engine::Vec3 v = s->position() - pos;
    const float score = glm::dot(v, v) + static_cast<float>(random.Range(-kTargetJitter, kTargetJitter));
    if (score < bestScore) {
      best = s;
      bestScore = score;
    }
  }
  return best;
}

void Squad::OnSoldierWin(SoldierBehaviour& behaviour) {
  Squad* enemy = targetSquad.get();
  // The chain of wins ends here once the enemy squad is gone or empty.
  if (!enemy || enemy->SoldierCount() == 0) return;
  behaviour.Attack(enemy->GetTarget(behaviour.transform().position()),
                   [self = engine::Ref<Squad>(this)](SoldierBehaviour& b) {
                     if (self) self->OnSoldierWin(b);
                   });
}

void Squad::OnSoldierDeath(IFightTarget& target) {
  const auto* dead = dynamic_cast<const Soldier*>(&target);
  for (std::size_t k = 0; k < soldiers.size(); ++k)
    if (soldiers[k].get() == dead) {
      RemoveAt(k);
      break;
    }
  // Tested after the removal, so the death of the last member is the one that reports defeat.
  if (soldiers.empty()) SquadDefeat(target.position());
}

void Squad::RemoveAt(std::size_t k) {
  const auto at = static_cast<std::ptrdiff_t>(k);
  deaths_[k].Disconnect();
  soldiers.erase(soldiers.begin() + at);
  deaths_.erase(deaths_.begin() + at);
  // The offsets may be fewer than the soldiers: with 3 offsets and 5 members, removing index 4
  // leaves the offsets alone.
  if (k < soldiersPos.size()) soldiersPos.erase(soldiersPos.begin() + at);
}

void Squad::SquadDefeat(engine::Vec3) { SquadDefeatEvent.Invoke(*this); }

void Squad::HealSquad(engine::Vec3 pos, float range, int healAmount) {
  const float rangeSqr = range * range;
  for (const auto& member : std::vector<engine::Ref<Soldier>>(soldiers)) {
    Soldier* s = member.get();
    if (!s) continue;
    const engine::Vec3 v = s->position() - pos;
    // The distance includes height and the limit is exclusive: at range 5, a soldier exactly 5
    // units away gets nothing.
    if (glm::dot(v, v) < rangeSqr) s->Heal(healAmount);
  }
}

// Only those who celebrated leave: soldiers that join before the disband (the next war's) stay.
void Squad::Victory() {
  std::vector<engine::Ref<Soldier>> celebrating = soldiers;
  for (const auto& member : celebrating)
    if (Soldier* s = member.get()) s->Victory();
  Invoke("Disband", kDisbandDelay, [this, leaving = std::move(celebrating)] { Disband(leaving); });
}

// Hiding a member hands it back to its pool.
void Squad::Disband(const std::vector<engine::Ref<Soldier>>& leaving) {
  for (const auto& member : leaving) {
    Soldier* s = member.get();
    const auto k = std::find(soldiers.begin(), soldiers.end(), member);
    if (!s || k == soldiers.end()) continue;  // fell since, and may already serve its pool again
    // Leaves the squad before being hidden, so its death handler is already disconnected when the
    // pool takes it back.
    RemoveAt(static_cast<std::size_t>(k - soldiers.begin()));
    if (ParticlePool* puff = disband_ps.get()) puff->Play(s->position() + engine::kUp);
    s->object().SetActive(false);
  }
}

// The death handlers hold a bare pointer to this squad and must not outlive it.
void Squad::OnDestroy() { deaths_.clear(); }

void Squad::RegisterClass(engine::ClassRegistry& registry) {
  // The speed must be above zero, since March loops until a corner is near and would not get there
  // standing still.
  registry.Register<Squad>("Squad")
      .Field("disband_ps", &Squad::disband_ps)
      .Field("speed", &Squad::speed, engine::Positive())
      .Operation("Victory", &Squad::Victory);
}

}  // namespace game
