#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/AutoplayWar.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "game/army/Soldier.h"
#include "game/items/Container.h"
#include "game/items/InteractZone.h"
#include "game/items/Inventory.h"
#include "game/items/ItemType.h"
#include "game/items/PickupItem.h"
#include "game/items/PickupItem_Item.h"
#include "game/items/ResourceCollector.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHostility.h"
#include "game/player/PlayerToolManager.h"
#include "game/ui/GameUIPanelsManager.h"
#include "game/war/WarButton.h"
#include "game/world/Animal.h"
#include "game/world/CapturedItem.h"
#include "game/world/Minable.h"
#include "game/world/Pot.h"

namespace app {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr double kTapInterval = 0.5;      // seconds between taps on a panel
constexpr double kStuckAfter = 2.0;       // seconds without coming nearer: give the goal up
constexpr double kSkipFor = 15.0;         // seconds a goal given up is left alone
constexpr double kWorkAtMost = 12.0;      // seconds of swinging at one thing
constexpr double kDeliverIdle = 3.0;      // seconds without a unit leaving: the station has had enough
constexpr float kPickupReach = 10.f;      // pickups farther than this are not worth the walk
constexpr float kStandOff = 1.4f;         // how far from a minable the character stops to work it
constexpr int kLoadWorthCarrying = 5;     // units that make a trip to a station worth it

Vec2 ScreenSize() {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// Where the bot's finger goes down: mid-width, a little below the middle, clear of the counters.
Vec2 FingerHome() { return ScreenSize() * Vec2(0.5f, 0.4f); }

float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

int Carried(const game::Container& carrier) {
  int total = 0;
  if (const game::Inventory* inventory = carrier.Inventory.get())
    for (const auto& e : inventory->ContainerItems()) total += std::max(0, e.count);
  return total;
}

// Units the carrier holds that this station still asks for.
int WantedFrom(const game::ResourceCollector& station, const game::Container& carrier) {
  const game::Inventory* inventory = carrier.Inventory.get();
  if (!inventory) return 0;
  int wanted = 0;
  for (const auto& e : station.requiredResources)
    if (e.count > 0 && e.type) wanted += std::min(e.count, inventory->GetAmount(*e.type));
  return wanted;
}

// Units (and a held animal) the carrier holds that the pot's ranks still have room for; nothing
// while the pot is busy, since it takes a load only from a carrier that walks in when it is idle.
int PotTakes(const game::Pot& pot, const game::Container& carrier) {
  if (pot.Delivering() || pot.Producing()) return 0;
  int takes = 0;
  if (const game::Inventory* inventory = carrier.Inventory.get())
    for (const auto& e : inventory->ContainerItems())
      if (e.count > 0 && e.type && pot.HasSpace(*e.type)) takes += e.count;
  if (const game::ItemType* held = carrier.animalType(); held && pot.HasSpace(*held)) takes += kLoadWorthCarrying;
  return takes;
}

}  // namespace

Autoplay::Autoplay(engine::Runtime& runtime)
    : players_(runtime),
      pickups_(runtime),
      stations_(runtime),
      minables_(runtime),
      captives_(runtime),
      warButtons_(runtime),
      pots_(runtime),
      animals_(runtime),
      guards_(runtime) {}

Autoplay::~Autoplay() = default;

bool Autoplay::Skipped(const engine::Object* target, double now) const {
  return std::any_of(skipped_.begin(), skipped_.end(),
                     [&](const Skip& s) { return s.target == target && s.until > now; });
}

void Autoplay::FindGuardZones() {
  guardZones_.clear();
  for (const game::PlayerHostility* guard : guards_) {
    const game::Soldier* soldier = guard->object().GetComponent<game::Soldier>();
    if (!guard->checking() || !soldier || !soldier->IsAlive()) continue;
    const Vec3 p = guard->transform().position();
    guardZones_.push_back({Vec2(p.x, p.z), std::sqrt(std::max(guard->range, 0.f))});
  }
}

void Autoplay::Feed(double gameTime, engine::Input& input) {
  const Vec2 centre = FingerHome();
  if (tapUp_) {
    input.Push(engine::PointerEventKind::Up, tapAt_);
    tapUp_ = false;
    return;
  }
  // A panel (the start screen first of all) is answered with a tap in the middle of the screen.
  if (game::GameUIPanelsManager::IsAnyPanelActive()) {
    Release(input);
    if (gameTime - lastTap_ >= kTapInterval) {
      input.Push(engine::PointerEventKind::Down, centre);
      tapAt_ = centre;
      tapUp_ = true;
      lastTap_ = gameTime;
    }
    return;
  }

  if (players_.size() == 0) return;
  game::PlayerController* player = players_.items().front();
  const Vec3 at = player->transform().position();
  const game::Container* carrier = player->object().GetComponent<game::Container>();
  FindGuardZones();

  if (const auto tap = WinnableWarTap(warButtons_); tap && gameTime - lastTap_ >= kTapInterval) {
    Release(input);
    input.Push(engine::PointerEventKind::Down, *tap);
    tapAt_ = *tap;
    tapUp_ = true;
    lastTap_ = gameTime;
    phase_ = Phase::Choose;
    return;
  }

  switch (phase_) {
    case Phase::Choose:
      if (Choose(at, carrier, gameTime)) {
        phase_ = Phase::Walk;
        phaseStart_ = lastProgress_ = gameTime;
        bestDistance_ = FlatDistance(at, destination_);
      }
      break;
    case Phase::Walk:
      Walk(at, gameTime, input);
      break;
    case Phase::Work: {
      bool done = gameTime - phaseStart_ > kWorkAtMost;
      for (const game::Minable* m : minables_)
        if (&m->object() == target_ && (!m->IsActive() || m->health <= 0)) done = true;
      if (done) phase_ = Phase::Choose;
      break;
    }
    case Phase::Deliver: {
      const int carried = carrier ? Carried(*carrier) + (carrier->HasAnimal() ? 1 : 0) : 0;
      if (carried != lastCarried_) {
        lastCarried_ = carried;
        lastProgress_ = gameTime;
      }
      if (carried == 0 || gameTime - lastProgress_ > kDeliverIdle) phase_ = Phase::Choose;
      break;
    }
  }
}

bool Autoplay::Choose(const Vec3& at, const game::Container* carrier, double now) {
  if (!carrier) return false;
  const bool hasSpace = carrier->HasStoreSpace();
  float best = std::numeric_limits<float>::max();
  target_ = nullptr;
  // Keeps the nearest candidate so far: where to stand, and what for.
  const auto consider = [&](const engine::Object& target, Vec3 destination, Goal goal) {
    const float d = FlatDistance(at, target.transform().position());
    if (d >= best || Skipped(&target, now) || InGuardZone(Vec2(destination.x, destination.z), guardZones_)) return;
    best = d;
    target_ = &target;
    destination_ = destination;
    goal_ = goal;
  };

  // 1. Something on the ground to pick up, near enough to be worth the walk.
  if (hasSpace)
    for (game::PickupItem* p : pickups_) {
      const engine::Collider* trigger = p->col.get();
      if (!trigger || !trigger->enabled() || FlatDistance(at, p->transform().position()) >= kPickupReach) continue;
      consider(p->object(), p->transform().position(), Goal::Pickup);
    }
  if (target_) return true;

  // 2. Something the enemy let go of, waiting to be walked into.
  for (const game::CapturedItem* item : captives_)
    if (item->state() == game::CaptureState::Released)
      consider(item->object(), item->transform().position(), Goal::Captive);
  if (target_) return true;

  // 3. A held animal goes to the pot; with none, a catchable one while the pot has room for it.
  if (carrier->HasAnimal()) {
    for (const game::Pot* pot : pots_)
      if (PotTakes(*pot, *carrier) > 0) consider(pot->object(), pot->transform().position(), Goal::Station);
    if (target_) return true;
  } else {
    for (const game::Animal* animal : animals_)
      if (animal->Status() == game::AnimalStatus::Roaming && animal->Type)
        for (const game::Pot* pot : pots_)
          if (pot->HasSpace(*animal->Type)) consider(animal->object(), animal->transform().position(), Goal::Animal);
    if (target_) return true;
  }

  // 4. A full enough load for a station that still asks for it, or for the pot.
  const int carried = Carried(*carrier);
  if (!hasSpace || carried >= kLoadWorthCarrying) {
    for (const game::ResourceCollector* station : stations_)
      if (WantedFrom(*station, *carrier) > 0) consider(station->object(), station->transform().position(), Goal::Station);
    for (const game::Pot* pot : pots_)
      if (PotTakes(*pot, *carrier) > 0) consider(pot->object(), pot->transform().position(), Goal::Station);
  }
  if (target_) return true;

  // 5. The nearest thing the character's tools can harvest, worked from a step away: first what a
  // station or the pot still wants, so that no load is gathered for nobody.
  const auto wanted = [&](const game::Minable& m) {
    const auto* drop = dynamic_cast<const game::PickupItem_Item*>(m.targetDrop.get());
    const game::ItemType* type = drop ? drop->type.get() : nullptr;
    if (!type) return true;
    for (const game::ResourceCollector* station : stations_)
      if (const int* missing = station->requiredResources.Find(*type); missing && *missing > 0) return true;
    for (const game::Pot* pot : pots_)
      if (pot->HasSpace(*type)) return true;
    return false;
  };
  for (const bool onlyWanted : {true, false}) {
    if (!hasSpace || target_) break;
    for (game::Minable* m : minables_) {
      if (!m->IsActive() || m->health <= 0 || !game::PlayerToolManager::UnlockedTool(m->type())) continue;
      if (onlyWanted && !wanted(*m)) continue;
      const Vec3 p = m->transform().position();
      Vec3 away = at - p;
      away.y = 0.f;
      away = glm::length(away) > 1e-3f ? glm::normalize(away) : Vec3(0.f, 0.f, -1.f);
      consider(m->object(), p + away * kStandOff, Goal::Minable);
    }
  }
  return target_ != nullptr;
}

// The finger goes down in the middle of the screen and moves toward the destination as the camera
// shows it (screen right is world +x, screen up world +z); it lifts on arrival.
void Autoplay::Walk(const Vec3& at, double now, engine::Input& input) {
  if (goal_ == Goal::Animal) {
    const game::Container* carrier =
        players_.size() ? players_.items().front()->object().GetComponent<game::Container>() : nullptr;
    if (carrier && carrier->HasAnimal()) {
      Release(input);
      phase_ = Phase::Choose;
      return;
    }
    if (target_) destination_ = target_->transform().position();  // it wanders
  }
  const float distance = FlatDistance(at, destination_);
  const float arrive = goal_ == Goal::Pickup ? 0.6f : goal_ == Goal::Station ? 0.8f : 0.35f;
  if (distance < bestDistance_ - 0.2f) {
    bestDistance_ = distance;
    lastProgress_ = now;
  }
  if (distance <= arrive) {
    Release(input);
    phaseStart_ = lastProgress_ = now;
    phase_ = goal_ == Goal::Minable ? Phase::Work : goal_ == Goal::Station ? Phase::Deliver : Phase::Choose;
    lastCarried_ = -1;
    return;
  }
  if (now - lastProgress_ > kStuckAfter) {
    skipped_.push_back({target_, now + kSkipFor});
    Release(input);
    phase_ = Phase::Choose;
    return;
  }
  if (!down_) {
    input.Push(engine::PointerEventKind::Down, FingerHome());
    down_ = true;
    return;
  }
  const Vec2 direction =
      SteerClear(Vec2(at.x, at.z), glm::normalize(Vec2(destination_.x - at.x, destination_.z - at.z)), guardZones_);
  const Vec2 screen = ScreenSize();
  const float reach = 0.12f * std::min(screen.x, screen.y);
  input.Push(engine::PointerEventKind::Move, FingerHome() + direction * reach);
}

void Autoplay::Release(engine::Input& input) {
  if (!down_) return;
  input.Push(engine::PointerEventKind::Up, FingerHome());
  down_ = false;
}

}  // namespace app
