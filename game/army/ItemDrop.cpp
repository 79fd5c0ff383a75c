#include "game/army/ItemDrop.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/army/Soldier.h"
#include "game/items/PickupItem.h"

namespace game {

void ItemDrop::Start() {
  host = object().GetComponent<Soldier>();
  if (Soldier* s = host.get()) death_ = s->AddDeathHandler([this](IFightTarget&) { Drop(); });
}

void ItemDrop::Drop() {
  if (count <= 1) {
    SpawnOne();
    return;
  }
  StartSequence(DropInTurn());
}

engine::Sequence ItemDrop::DropInTurn() {
  for (int i = 0; i < count; ++i) {
    SpawnOne();
    co_await engine::WaitSeconds{dropRate};
  }
}

void ItemDrop::SpawnOne() {
  PickupItem* original = item.get();
  Soldier* s = host.get();
  if (!original || !s) return;
  engine::Random& random = runtime().random();
  const engine::Vec3 at = s->position();
  const float degrees = static_cast<float>(random.Range(0, 360));
  const engine::Vec3 away = engine::AngleAxis(degrees, engine::kUp) * s->transform().forward();
  original->Create(at + engine::kUp, at + away * dropRadius * random.Range(kMinRadiusFactor, 1.f), value);
}

void ItemDrop::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ItemDrop>("ItemDrop")
      .Field("item", &ItemDrop::item)
      .Field("count", &ItemDrop::count, engine::AtLeast(1))
      .Field("value", &ItemDrop::value, engine::AtLeast(1))
      .Field("dropRadius", &ItemDrop::dropRadius, engine::AtLeast(0))
      .Field("dropRate", &ItemDrop::dropRate, engine::AtLeast(0))
      .Check([](const ItemDrop& d, engine::LoadContext& ctx) {
        if (!d.item) ctx.Fail("item", "a drop needs the pickup template it throws");
      });
}

}  // namespace game
