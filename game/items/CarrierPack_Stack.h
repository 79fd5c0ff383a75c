#pragma once
// A carrier pack that shows what is carried as a stack: one piece per carried unit that takes space,
// laid out by a stack layout (on the character's back) in the order the units came, growing as items
// come in and shrinking as stations take them. A new piece grows in on top while its pickup flies
// there.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/items/CarrierPack.h"

namespace engine {
class Object;
}

namespace game {

class Inventory;
class ItemType;
class StackLayout;

// What one carried unit of a type looks like on the stack.
struct StackPiece {
  engine::Ref<ItemType> type;
  engine::Ref<engine::Object> piece;  // a template, copied for every unit shown
};

class CarrierPack_Stack : public CarrierPack {
 public:
  engine::Ref<Inventory> inventory;  // what is carried
  engine::Ref<StackLayout> layout;   // where the pieces stand; they become its object's children
  std::vector<StackPiece> pieces;    // types without a piece are counted but not shown
  float popDuration = 0.25f;         // seconds a new piece takes to grow to full size

  // Sends the arrived pickup back to its pool: its unit already stands on the stack.
  void PutItem(PickupItem& item) override;
  // The top of the stack: the newest piece's place, or the first cell's when nothing is carried.
  engine::Vec3 GetStorePos() override;

  // The pieces shown, bottom first.
  std::size_t shownCount() const { return shown_.size(); }
  const engine::Object* shownPiece(std::size_t index) const;
  // Brings the shown pieces in line with the inventory.
  void Rebuild();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Shown {
    ItemType* type = nullptr;
    engine::Ref<engine::Object> object;
    float age = 0.f;  // seconds since it appeared; at popDuration or more it is full size
    int cell = -1;    // the cell it was last placed in
  };
  const engine::Object* PieceOf(const ItemType& type) const;
  // A hidden copy kept from before, or a new one of the type's piece.
  engine::Object* TakePiece(ItemType& type);
  void Place(Shown& shown, int index);

  std::vector<Shown> shown_;
  std::vector<Shown> spare_;  // hidden copies kept for later units
  bool growing_ = false;
  engine::ScopedConnection update_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
