#pragma once
// The pot's requirement board: a sign beside the cauldron with a row per soldier kind (which item,
// how many, which soldier). It opens while the player stands in the rectangle in front of it and
// closes when they leave; rows show once the player owns the tool their item needs. The pot locks
// it (closed, deaf to the player) while it produces soldiers.

#include <utility>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Object;
}  // namespace engine

namespace game {

class ItemType;
class ScriptableTransform;
class SoldierData;
class requirmentSlot;

class requirementTab : public engine::Component {
 public:
  static constexpr const char* kOpenClip = "ReqTab_Open";
  static constexpr const char* kIdleClip = "ReqTab_Idle";
  static constexpr const char* kCloseClip = "ReqTab_Close";
  static constexpr float kCheckRate = 0.1f;  // seconds between position checks

  engine::Ref<engine::Object> content;  // the board; carries the clip player
  engine::Vec2 entranceSize{1.f};       // half-extents along world x and z, world units
  engine::Vec3 entranceOffset{0.f};     // the rectangle's centre from the board's position
  engine::Ref<ScriptableTransform> playerTransform;
  std::vector<engine::Ref<SoldierData>> levelSoldiers;
  engine::Ref<requirmentSlot> slot_pref;
  engine::Vec3 rowStep{0.f, -0.5f, 0.f};  // from one shown row to the next, in the board's local units
  bool isOpen = false;

  // Locked: closed and no position checks; unlocked: checks start again at once.
  void Lock(bool Lock);
  // Writes "x" + Count on the row of type.
  void UpdateRequirements(const ItemType& type, int Count);
  // The row of type, or nullptr.
  requirmentSlot* SlotOf(const ItemType& type) const;
  // Whether the player stands in the rectangle in front of the board.
  bool PlayerInside() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void CheckPlayer();
  void UpdateSlots();
  void StartChecks();

  engine::Ref<engine::Animation> anim_;
  std::vector<std::pair<engine::Ref<ItemType>, engine::Ref<requirmentSlot>>> slots;
  engine::ScopedConnection tools_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
