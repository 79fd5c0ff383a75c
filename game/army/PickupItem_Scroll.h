#pragma once
// A gear scroll thrown by a beaten enemy squad: collected by the carrier, it adds its gear piece
// to the gear library, pops up and goes back to its pool once the pop-up clip has played. Its
// stars light up to the piece's grade and its icon shows the piece's soldier kind.

#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/items/PickupItem.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class GearLibrary;
class ParticlePool;
class SoldierGear;

class PickupItem_Scroll : public PickupItem {
 public:
  engine::Ref<GearLibrary> library;
  engine::Ref<ParticlePool> collectPs;          // played where it was collected; may be none
  engine::Ref<engine::ParticleSystem> popupPs;  // may be none
  engine::Ref<engine::SpriteRenderer> charIcon;
  std::vector<engine::Ref<engine::SpriteRenderer>> stars;
  std::string deactiveStar = "star_empty";  // sprite names
  std::string activeStar = "star";
  engine::Ref<engine::Animation> popupAnim;  // its default clip is the pop-up
  engine::Ref<SoldierGear> targetGear;       // the piece it carries, or none

  // Carries gear (or nothing): a grade-g piece lights g + 1 stars.
  void SetGear(SoldierGear* gear);
  void Collect(Container& catcher) override;
  // Forgets the piece, goes back to its pool and shows its graphic again for the next throw.
  void Deactive() override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
