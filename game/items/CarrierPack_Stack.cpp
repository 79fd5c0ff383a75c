#include "game/items/CarrierPack_Stack.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/items/Inventory.h"
#include "game/items/ItemType.h"
#include "game/items/PickupItem.h"
#include "game/items/StackLayout.h"

namespace game {

const engine::Object* CarrierPack_Stack::shownPiece(std::size_t index) const {
  return index < shown_.size() ? shown_[index].object.get() : nullptr;
}

const engine::Object* CarrierPack_Stack::PieceOf(const ItemType& type) const {
  for (const StackPiece& p : pieces)
    if (p.type.get() == &type) return p.piece.get();
  return nullptr;
}

void CarrierPack_Stack::PutItem(PickupItem& item) { item.Deactive(); }

engine::Vec3 CarrierPack_Stack::GetStorePos() {
  if (const StackLayout* l = layout.get())
    return l->IndexToWorldPosition(std::max(0, static_cast<int>(shown_.size()) - 1)).position;
  return transform().position();
}

void CarrierPack_Stack::Start() {
  if (Inventory* carried = inventory.get()) {
    engine::Ref<CarrierPack_Stack> self(this);
    update_ = carried->InventoryUpdateEvent.Add([self](ItemType&, int) {
      if (self) self->Rebuild();
    });
  }
  Rebuild();
  // What was carried when the game started is on the back already, not arriving.
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    shown_[i].age = popDuration;
    Place(shown_[i], static_cast<int>(i));
  }
}

void CarrierPack_Stack::OnDestroy() { update_.Disconnect(); }

// Pieces stand in the order their units came: a new unit goes on top (where its pickup flies), and
// units taken away leave from the top of their kind, the pieces above closing the gap without
// growing in again. Only pieces whose cell changed are placed anew.
void CarrierPack_Stack::Rebuild() {
  struct Count {
    ItemType* type;
    int wanted = 0;
    int shown = 0;
  };
  std::vector<Count> counts;
  auto countOf = [&counts](ItemType* type) -> Count& {
    for (Count& c : counts)
      if (c.type == type) return c;
    return counts.emplace_back(Count{type});
  };
  if (const Inventory* carried = inventory.get())
    for (const ItemMap::Entry& e : carried->ContainerItems())
      if (e.type && e.type->TakeSpace && PieceOf(*e.type)) countOf(e.type).wanted = std::max(0, e.count);
  for (const Shown& s : shown_) ++countOf(s.type).shown;

  for (std::size_t i = shown_.size(); i-- > 0;) {
    Count& c = countOf(shown_[i].type);
    if (c.shown <= c.wanted && shown_[i].object) continue;
    --c.shown;
    if (engine::Object* o = shown_[i].object.get()) {
      o->SetActive(false);
      spare_.push_back(shown_[i]);
    }
    shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (Count& c : counts)
    for (; c.shown < c.wanted; ++c.shown) {
      Shown next;
      next.type = c.type;
      next.object = TakePiece(*c.type);
      if (!next.object) break;
      growing_ = true;
      shown_.push_back(next);
    }
  for (std::size_t i = 0; i < shown_.size(); ++i)
    if (shown_[i].cell != static_cast<int>(i)) Place(shown_[i], static_cast<int>(i));
}

engine::Object* CarrierPack_Stack::TakePiece(ItemType& type) {
  for (auto it = spare_.begin(); it != spare_.end(); ++it)
    if (it->type == &type && it->object) {
      engine::Object* o = it->object.get();
      spare_.erase(it);
      o->SetActive(true);
      return o;
    }
  const engine::Object* piece = PieceOf(type);
  const StackLayout* l = layout.get();
  if (!piece || !l) return nullptr;
  return &engine::Instantiate(*piece, &l->object());
}

// The layout gives world poses; the pieces are children of its object, so they are set in its
// space once and then ride along with the character.
void CarrierPack_Stack::Place(Shown& shown, int index) {
  engine::Object* o = shown.object.get();
  const StackLayout* l = layout.get();
  if (!o || !l) return;
  const StackCell cell = l->IndexToWorldPosition(index);
  const engine::Transform& parent = l->transform();
  o->transform().SetLocalPosition(parent.InverseTransformPoint(cell.position));
  o->transform().SetLocalRotation(glm::inverse(parent.rotation()) * cell.rotation);
  const float grown = popDuration > 0.f ? std::min(1.f, shown.age / popDuration) : 1.f;
  o->transform().SetLocalScale(cell.scale * grown);
  shown.cell = index;
}

// Only while a piece grows in is there anything to do in a frame.
void CarrierPack_Stack::Update() {
  if (!growing_) return;
  growing_ = false;
  const float dt = runtime().time().deltaTime();
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    Shown& s = shown_[i];
    if (s.age >= popDuration) continue;
    s.age = std::min(popDuration, s.age + dt);
    Place(s, static_cast<int>(i));
    growing_ = growing_ || s.age < popDuration;
  }
}

void CarrierPack_Stack::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<StackPiece>("StackPiece").Fields("type", &StackPiece::type, "piece", &StackPiece::piece);
  registry.Register<CarrierPack_Stack>("CarrierPack_Stack")
      .Base<CarrierPack>()
      .Fields("inventory", &CarrierPack_Stack::inventory, "layout", &CarrierPack_Stack::layout, "pieces",
              &CarrierPack_Stack::pieces, "popDuration", &CarrierPack_Stack::popDuration);
}

}  // namespace game
