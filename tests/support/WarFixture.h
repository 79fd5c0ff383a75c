#pragma once
// A test fixture for squads, territories and the war: the rank fixture with enemy squads built in code (a
// squad object with its soldier points, all of one enemy kind, standing on a tile with an outline,
// content and a 0.25 s appear clip over walkable ground), gear scroll templates, and an in-memory
// analytics sink installed for the test.

#include <string>
#include <vector>

#include "engine/nav/NavWalkable.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/render/SpriteRenderer.h"
#include "game/army/EnemySquad.h"
#include "game/army/PickupItem_Scroll.h"
#include "game/army/SoldierPoint.h"
#include "game/army/SoliderData_Enemy.h"
#include "game/war/GroundTile.h"
#include "support/RankFixture.h"

namespace testsupport {

class WarFixture : public RankFixture {
 protected:
  static constexpr float kTileSize = 6.f;
  static constexpr float kAppearSeconds = 0.25f;

  WarFixture() { engine::AnalyticsSink::SetCurrent(analytics.get()); }
  ~WarFixture() override { engine::AnalyticsSink::SetCurrent(nullptr); }

  // A tile centred at `at` under parent (or at the scene root), its walkable top at y = 0.
  game::GroundTile& MakeTile(const std::string& name, engine::Vec3 at, engine::Object* parent = nullptr) {
    engine::Runtime::Batch batch(runtime);
    engine::Object& o = runtime.CreateObject(name, parent);
    o.transform().SetPosition(at);
    o.AddComponent<engine::NavWalkable>().size = {kTileSize, 0.f, kTileSize};
    engine::Object& outline = runtime.CreateObject("Outline", &o);
    outline.SetActive(false);
    engine::Object& content = runtime.CreateObject("Content", &o);
    content.SetActive(false);
    auto& clip = o.AddComponent<engine::Animation>();
    clip.AddClip("Appear", kAppearSeconds);
    auto& tile = o.AddComponent<game::GroundTile>();
    tile.outline = &outline;
    tile.content = &content;
    tile.anim = &clip;
    return tile;
  }

  game::SoliderData_Enemy& EnemyKind(game::Soldier& original) {
    auto& kind = CreateAsset<game::SoliderData_Enemy>("EnemyData/" + original.object().name());
    original.team = game::SoldierTeam::Enemy;
    kind.template_ = &original;
    return kind;
  }

  // An enemy squad of `count` soldiers of kind in a row along x, on its own tile at `at` (both under
  // parent, or at the scene root).
  game::EnemySquad& MakeEnemySquad(const std::string& name, engine::Vec3 at, game::SoliderData_Enemy& kind, int count,
                                   engine::Object* parent = nullptr) {
    game::GroundTile& tile = MakeTile(name + "Tile", at, parent);
    engine::Runtime::Batch batch(runtime);
    engine::Object& o = runtime.CreateObject(name, parent);
    o.transform().SetPosition(at);
    auto& squad = o.AddComponent<game::EnemySquad>();
    squad.connectedTile = &tile;
    for (int i = 0; i < count; ++i) {
      engine::Object& p = runtime.CreateObject("Point" + std::to_string(i), &o);
      p.transform().SetLocalPosition({1.5f * (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)), 0.f, 0.f});
      auto& point = p.AddComponent<game::SoldierPoint>();
      point.data = &kind;
      squad.points.emplace_back(&point);
    }
    return squad;
  }

  // A scroll template with three stars and an icon, collected by the carrier from the gear library.
  game::PickupItem_Scroll& MakeScrollTemplate() {
    engine::Object& o = templates->CreateObject("Scroll");
    auto& col = o.AddComponent<engine::SphereCollider>();
    col.isTrigger = true;
    col.radius = 0.5f;
    auto& land = o.AddComponent<engine::Animation>();
    land.AddClip("Land", 0.2f);
    engine::Object& graphic = templates->CreateObject("Graphic", &o);
    auto& scroll = o.AddComponent<game::PickupItem_Scroll>();
    for (int i = 0; i < 3; ++i)
      scroll.stars.emplace_back(&templates->CreateObject("Star", &graphic).AddComponent<engine::SpriteRenderer>());
    scroll.charIcon = &templates->CreateObject("Icon", &graphic).AddComponent<engine::SpriteRenderer>();
    engine::Object& popup = templates->CreateObject("Popup", &o);
    auto& pop = popup.AddComponent<engine::Animation>();
    pop.AddClip("Pop", 0.5f);
    scroll.popupAnim = &pop;
    scroll.library = &library;
    scroll.col = &col;
    scroll.anim = &land;
    scroll.graphic = &graphic;
    scroll.dropCurve = engine::AnimationCurve::Linear(0.f, 0.f, 0.5f, 1.f);
    scroll.heightCurve = engine::AnimationCurve::Linear(0.f, 1.f, 0.5f, 0.25f);
    scroll.rotationSpeedCurve = engine::AnimationCurve::Constant(0.f, 0.5f, 1.f);
    return scroll;
  }

  // Every active copy of the template's class in the world, in scene order.
  template <class T>
  std::vector<T*> Live() {
    std::vector<T*> found;
    runtime.activeScene().ForEachObject([&](engine::Object& o) {
      if (!o.activeInHierarchy()) return;
      if (T* c = o.GetComponent<T>()) found.push_back(c);
    });
    return found;
  }

  std::unique_ptr<engine::AnalyticsSink> analytics = engine::AnalyticsSink::InMemory();
};

}  // namespace testsupport
