#pragma once
// A test fixture for stations and captured items: the items fixture with the joystick's input
// provider, a carrier built like the player's (a solid body and a "Catcher" trigger child), touch
// presses and releases, and trigger zones to walk it into.

#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/items/Container.h"
#include "game/items/InteractZone.h"
#include "game/player/InputManager.h"
#include "game/player/InputProvider.h"
#include "support/ItemsFixture.h"

namespace testsupport {

class StationsFixture : public ItemsFixture {
 protected:
  // The player's carrier at position: a kinematic body with a solid capsule and a child "Catcher"
  // sphere (radius 0.5), listening to the fixture's touches.
  game::Container& MakePlayer(game::Inventory& inventory, engine::Vec3 position) {
    engine::Runtime::Batch batch(runtime);
    engine::Object& o = CreateObject("Player");
    o.transform().SetPosition(position);
    o.AddComponent<engine::Rigidbody>().isKinematic = true;
    auto& body = o.AddComponent<engine::CapsuleCollider>();
    body.radius = 0.4f;
    body.height = 1.7f;
    engine::Object& catcher = runtime.CreateObject("Catcher", &o);
    catcher.SetTag("Catcher");
    auto& sphere = catcher.AddComponent<engine::SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = 0.5f;
    auto& carrier = o.AddComponent<game::Container>();
    carrier.Inventory = &inventory;
    carrier.inputprovider = &input;
    return carrier;
  }

  // The finger goes down on the joystick (true) or leaves the screen (false).
  void Touch(bool down) { input.inputManager()->ReportTouch(down); }

  // A trigger sphere of radius at position holding a T (an InteractZone or a station).
  template <class T>
  T& MakeTrigger(const std::string& name, engine::Vec3 position, float radius = 1.f) {
    engine::Runtime::Batch batch(runtime);
    engine::Object& o = CreateObject(name);
    o.transform().SetPosition(position);
    auto& sphere = o.AddComponent<engine::SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = radius;
    T& component = o.AddComponent<T>();
    if constexpr (std::is_base_of_v<game::InteractZone, T>) component.col = &sphere;
    return component;
  }

  game::InputProvider& input = CreateAsset<game::InputProvider>("player/InputProvider");
};

}  // namespace testsupport
