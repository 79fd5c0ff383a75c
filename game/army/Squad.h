#pragma once
// A group of soldiers that moves and fights as one. Each member keeps its offset from the squad
// (the formation, turned with the squad); the squad marches along navigation corners while its
// members walk to their formation points, and when told to attack another squad it sends every
// member after a nearby enemy, handing out a new one whenever a member's enemy falls. When its
// last member dies it raises SquadDefeatEvent. Distances in world units, speeds in units per second.
//
// Members change only through AddSoldiers, deaths and the disband after a victory; soldiers and
// soldiersPos stay index-aligned. Only one march runs at a time.

#include <functional>
#include <span>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/army/IFightTarget.h"

namespace game {

class ParticlePool;
class Soldier;
class SoldierBehaviour;

class Squad : public engine::Component {
 public:
  static constexpr float stopDistance = 1.f;     // a march corner counts as reached this near (flat)
  static constexpr float rotationSpeed = 8.f;    // turn factor per second toward the march direction
  static constexpr float kDisbandDelay = 3.f;    // seconds from a victory to the disband
  static constexpr float kFollowFactor = 1.05f;  // members walk this much faster than the squad
  static constexpr int kTargetJitter = 40;       // GetTarget adds a whole number in [-40, 40) to each score

  // Content.
  engine::Ref<ParticlePool> disband_ps;  // played where a member leaves after a victory; may be none
  float speed = 5.f;                     // marching speed [Limits: > 0]

  // State.
  std::vector<engine::Ref<Soldier>> soldiers;  // the living members, in the order added
  std::vector<engine::Vec3> soldiersPos;       // member i's formation offset (squad space)
  engine::SequenceHandle currentMove;          // the running march, or empty
  engine::Ref<Squad> targetSquad;              // the squad being attacked

  // Raised once the last member has died, with this squad.
  engine::OwnedEvent<Squad, Squad&> SquadDefeatEvent;

  int SoldierCount() const { return static_cast<int>(soldiers.size()); }

  // Appends members and listens to their deaths.
  void AddSoldiers(std::span<Soldier* const> newSoldiers);
  // Freezes the present layout as the formation (and the squad's rotation as none).
  void StoreSoldierPos();
  // Member i's formation point in the world.
  engine::Vec3 FormationPoint(int i) const;
  // Marches along a navigation path to targetPos; callBack runs on arrival (at once without a path).
  void MoveToPoint(engine::Vec3 targetPos, std::function<void()> callBack);
  // Gives every member its formation point to walk to.
  void UpdateSoldiersPos();
  // Sends every member after a member of target.
  void Attack(Squad& target);
  // A member near pos (squared distance plus a random term, so that not all pick the same), or none.
  Soldier* GetTarget(engine::Vec3 pos);
  // Heals every member strictly within range of pos.
  void HealSquad(engine::Vec3 pos, float range, int healAmount);
  // The members celebrate; kDisbandDelay seconds later they leave the squad and the field.
  void Victory();
  void SetSpeed(float newSpeed) { speed = newSpeed; }

 protected:
  void OnDestroy() override;

  // A member died: it leaves the squad; the last one's death defeats it.
  virtual void OnSoldierDeath(IFightTarget& target);
  // Raises SquadDefeatEvent; lastSoldierPos is where the last member fell.
  virtual void SquadDefeat(engine::Vec3 lastSoldierPos);

 private:
  engine::Sequence March(std::vector<engine::Vec3> corners, std::function<void()> callBack);
  void OnSoldierWin(SoldierBehaviour& behaviour);
  void Disband(const std::vector<engine::Ref<Soldier>>& leaving);
  void RemoveAt(std::size_t k);

  std::vector<engine::ScopedConnection> deaths_;  // index-aligned with soldiers

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
