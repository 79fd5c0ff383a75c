#pragma once
// A test fixture for items and carrying: the framework fixture (1/60 s frames, in-memory store,
// asset registry) with a collision world, a scene of templates that never runs, and builders for
// item types, inventories, pickup and flight templates and a carrier with its "Catcher" collider.

#include <memory>
#include <string>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/GameClassList.h"
#include "game/items/Container.h"
#include "game/items/Inventory.h"
#include "game/items/ItemTransfer.h"
#include "game/items/ItemType.h"
#include "game/items/PickupItem_Item.h"
#include "support/FrameworkFixture.h"

namespace testsupport {

class ItemsFixture : public FrameworkFixture {
 protected:
  ItemsFixture() { game::RegisterGameClasses(engine::ClassRegistry::Global()); }

  game::ItemType& MakeType(const std::string& name, bool takeSpace = true) {
    auto& type = CreateAsset<game::ItemType>("items/" + name);
    type.Name = name;
    type.Icon = name;
    type.TakeSpace = takeSpace;
    return type;
  }
  // A loaded inventory (its counts exist only after Load).
  game::Inventory& MakeInventory(const std::string& id, int capacity = game::Inventory::kUnlimited,
                                 const std::string& prefix = "Test_") {
    auto& inventory = CreateAsset<game::Inventory>(id);
    inventory.save_prefix = prefix;
    inventory.maxCapacity = capacity;
    inventory.Load();
    return inventory;
  }

  // A pickup template of type: a trigger of radius 0.5 on its own object, a graphic child, a
  // landing clip, and a throw of `throwSeconds` that ends 0.25 units above its target.
  game::PickupItem_Item& MakePickupTemplate(game::ItemType& type, float throwSeconds = 0.5f) {
    engine::Object& o = templates->CreateObject(type.Name + "Pickup");
    auto& col = o.AddComponent<engine::SphereCollider>();
    col.isTrigger = true;
    col.radius = 0.5f;
    auto& anim = o.AddComponent<engine::Animation>();
    anim.AddClip("Land", 0.2f);
    anim.AddClip("Idle", 1.f);
    anim.clip = "Land";
    engine::Object& graphic = templates->CreateObject("Graphic", &o);
    auto& pickup = o.AddComponent<game::PickupItem_Item>();
    pickup.type = &type;
    pickup.col = &col;
    pickup.anim = &anim;
    pickup.idleAnimName = "Idle";
    pickup.graphic = &graphic;
    pickup.dropCurve = engine::AnimationCurve::Linear(0.f, 0.f, throwSeconds, 1.f);
    pickup.heightCurve = engine::AnimationCurve::Linear(0.f, 1.f, throwSeconds, 0.25f);
    pickup.rotationSpeedCurve = engine::AnimationCurve::Constant(0.f, throwSeconds, 1.f);
    pickup.bounceCurve = engine::AnimationCurve::Linear(0.f, 0.8f, 0.3f, 0.25f);
    return pickup;
  }

  // A flight template whose progress runs linearly from 0 to 1 over `seconds`.
  game::ItemTransfer& MakeTransferTemplate(float seconds = 0.5f, float curveAmount = 1.f) {
    engine::Object& o = templates->CreateObject("Transfer");
    auto& transfer = o.AddComponent<game::ItemTransfer>();
    transfer.DropCurve = engine::AnimationCurve::Linear(0.f, 0.f, seconds, 1.f);
    transfer.SizeCurve = engine::AnimationCurve::Constant(0.f, seconds, 1.f);
    transfer.CurveAmount = curveAmount;
    return transfer;
  }

  // The player's carrier at position: a kinematic body with a "Catcher" sphere of radius 0.5.
  game::Container& MakeCarrier(game::Inventory& inventory, engine::Vec3 position, float pickDuration = 0.2f) {
    engine::Runtime::Batch batch(runtime);
    engine::Object& o = CreateObject("Player");
    o.SetTag("Catcher");
    o.transform().SetPosition(position);
    o.AddComponent<engine::SphereCollider>().radius = 0.5f;
    o.AddComponent<engine::Rigidbody>().isKinematic = true;
    auto& carrier = o.AddComponent<game::Container>();
    carrier.Inventory = &inventory;
    carrier.pickDuration = pickDuration;
    return carrier;
  }

  std::unique_ptr<engine::Scene> templates = runtime.NewScene("Templates", -1);
  engine::PhysicsWorld world{runtime};
};

}  // namespace testsupport
