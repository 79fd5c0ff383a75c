#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>


#include "HeadlessGame.h"
#include "RawDetourPath.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Content.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavigationService.h"
#include "game/GameClassList.h"
#include "game/army/EnemySquad.h"
#include "game/army/PlayerSquad.h"
#include "game/army/Soldier.h"
#include "game/army/SoldierBehaviour.h"
#include "game/army/SoldierPoint.h"
#include "game/army/SoliderData_Enemy.h"
#include "game/items/VectorMath.h"
#include "game/war/EnemyTerritory.h"
#include "game/war/GroundTile.h"
#include "game/war/WarManager.h"

// The war at scale and its costly moments.
//
// WarFrame: 300 of the game's swordsmen in the player's squad fight the first of a territory's four
// squads of 75 goblins (the other three wait on their tiles in formation), engaged as the war
// manager engages them; health is out of reach, so every frame is alike. The runtime's whole frame
// (no drawing). Beside it, a plain loop over plain arrays doing the soldiers' stepping the same
// way (walking to the target or the formation point, turning, the attack timing); it leaves out
// the models' posing, which ArmyBattleFrame's own baseline covers. Goal: under 2 ms a frame.
//
// WarMarchPath: the path query a march makes on the first world's mesh with every territory open,
// from the ranks' side of the island to the point six units short of each enemy squad; beside it,
// Detour's recipe by hand on the same mesh. Goal: under 50 us.
//
// WarTerritoryFall: a new game of the first world whose border camp is beaten; the frames from the
// last squad's fall to the next territory's activation (1.6 s, the rows opening, the navigation
// mesh rebuilt), timed one by one on the wall clock; the reported time is the longest frame. Beside
// it, the mesh builder alone on the same world's ground. Goal: no frame over 16 ms.

namespace warbench {

using engine::Vec3;

constexpr float kFrame = 1.f / 60.f;
constexpr int kOutOfReach = 100000000;
constexpr float kWarmUp = 6.f;  // seconds: every attacker has reached its target

struct War {
  engine::AssetRegistry assets;
  engine::Runtime runtime;
  std::unique_ptr<engine::Content> content;
  game::PlayerSquad* player = nullptr;
  std::vector<game::EnemySquad*> enemies;

  War(int players, int squads, int perSquad) {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    engine::AssetRegistry::SetCurrent(&assets);
    content = engine::Content::Load(HL_BENCH_CONTENT_DIR, runtime, assets);
    game::Soldier* sword = content->FindTemplate("Swordsman")->GetComponent<game::Soldier>();
    auto& goblins = assets.Create<game::SoliderData_Enemy>("bench/Goblins");
    goblins.template_ = content->FindTemplate("Goblin")->GetComponent<game::Soldier>();
    {
      engine::Runtime::Batch batch(runtime);
      player = &runtime.CreateObject("PlayerSquad").AddComponent<game::PlayerSquad>();
      for (int k = 0; k < squads; ++k) {
        engine::Object& o = runtime.CreateObject("Squad" + std::to_string(k));
        o.transform().SetPosition({0.f, 0.f, 14.f + 20.f * static_cast<float>(k)});
        auto& squad = o.AddComponent<game::EnemySquad>();
        for (int i = 0; i < perSquad; ++i) {
          engine::Object& p = runtime.CreateObject("Point", &o);
          p.transform().SetLocalPosition(
              {1.3f * static_cast<float>(i % 15) - 9.f, 0.f, 1.3f * static_cast<float>(i / 15)});
          p.transform().SetRotation(engine::AngleAxis(180.f, engine::kUp));
          auto& point = p.AddComponent<game::SoldierPoint>();
          point.data = &goblins;
          point.HPBonus = kOutOfReach;
          squad.points.emplace_back(&point);
        }
        enemies.push_back(&squad);
      }
      auto& territory = runtime.CreateObject("Territory").AddComponent<game::EnemyTerritory>();
      territory.key = "Bench";
      for (game::EnemySquad* s : enemies) territory.squads.emplace_back(s);
    }
    runtime.Tick(kFrame);  // the territory spawns its squads
    std::vector<game::Soldier*> army;
    for (int i = 0; i < players; ++i)
      army.push_back(sword->Create({1.f * static_cast<float>(i % 30) - 15.f, 0.f, -static_cast<float>(i / 30)},
                                   engine::kIdentity, kOutOfReach, 0));
    player->AddSoldiers(army);
    player->StoreSoldierPos();
    player->Attack(*enemies[0]);
    enemies[0]->Attack(*player);
    for (float t = 0.f; t < kWarmUp; t += kFrame) runtime.Tick(kFrame);
  }
  ~War() { engine::AssetRegistry::SetCurrent(nullptr); }
};

void WarFrame(benchmark::State& state) {
  War war(static_cast<int>(state.range(0)), 4, 75);
  for (auto _ : state) war.runtime.Tick(kFrame);
  state.SetItemsProcessed(state.iterations() * (state.range(0) + 300));
}
BENCHMARK(WarFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

// ---- the plain loop

struct PlainSoldier {
  Vec3 position{0.f};
  Vec3 home{0.f};  // the formation point
  engine::Quat facing{engine::kIdentity};
  int target = -1;  // -1: keeps to home
  int health = kOutOfReach;
  float rangeSqr = 1.96f;
  float speed = 3.1f;
  float timer = 0.f;
  int state = 0;
};

struct PlainWar {
  std::vector<PlainSoldier> soldiers;
  float accumulator = 0.f;

  PlainWar(int players, int squads, int perSquad) {
    engine::Random random(1);
    for (int k = 0; k < squads; ++k)
      for (int i = 0; i < perSquad; ++i) {
        PlainSoldier s;
        s.position = s.home = {1.3f * static_cast<float>(i % 15) - 9.f, 0.f,
                               14.f + 20.f * static_cast<float>(k) + 1.3f * static_cast<float>(i / 15)};
        soldiers.push_back(s);
      }
    for (int i = 0; i < players; ++i) {
      PlainSoldier s;
      s.position = s.home = {1.f * static_cast<float>(i % 30) - 15.f, 0.f, -static_cast<float>(i / 30)};
      s.target = random.Range(0, perSquad);
      soldiers.push_back(s);
    }
    const int enemiesFighting = perSquad;
    for (int i = 0; i < enemiesFighting; ++i) soldiers[static_cast<std::size_t>(i)].target = squads * perSquad + i;
    for (float t = 0.f; t < kWarmUp; t += kFrame) Frame();
  }

  void Step(float dt) {
    for (PlainSoldier& s : soldiers) {
      Vec3 velocity{0.f};
      Vec3 face = engine::kForward;
      if (s.target >= 0) {
        const Vec3 v = soldiers[static_cast<std::size_t>(s.target)].position - s.position;
        const float d = glm::dot(v, v);
        if (d < s.rangeSqr) {
          s.state = 2;
        } else {
          s.state = 1;
          velocity = game::VectorMath::NormalizedOrZero(v) * std::min(std::sqrt(d) / 5.f, 1.f);
        }
        face = game::VectorMath::NormalizedOrZero(v);
      } else {
        const Vec3 d{s.home.x - s.position.x, 0.f, s.home.z - s.position.z};
        const float sq = glm::dot(d, d);
        velocity = game::VectorMath::NormalizedOrZero(d) * std::min(sq, 1.f);
        s.state = sq >= 0.1f ? 1 : 0;
      }
      s.position += velocity * s.speed * dt;
      s.facing = engine::Slerp(s.facing, engine::LookRotation(face, engine::kUp), dt * 13.f);
    }
  }

  void Frame() {
    accumulator += kFrame;
    while (accumulator >= engine::Time::kFixedDeltaTime) {
      accumulator -= engine::Time::kFixedDeltaTime;
      Step(engine::Time::kFixedDeltaTime);
    }
    for (PlainSoldier& s : soldiers) {
      if (s.state != 2) continue;
      s.timer += kFrame;
      if (s.timer >= 1.f) {
        s.timer = 0.f;
        soldiers[static_cast<std::size_t>(s.target)].health -= 10;
      }
    }
  }
};

void WarFrameBaselinePlainLoop(benchmark::State& state) {
  PlainWar war(static_cast<int>(state.range(0)), 4, 75);
  for (auto _ : state) {
    war.Frame();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(war.soldiers.data());
  state.SetItemsProcessed(state.iterations() * (state.range(0) + 300));
}
BENCHMARK(WarFrameBaselinePlainLoop)->Arg(300)->Unit(benchmark::kMicrosecond);

// ---- the first world

// A new game in the first world, a few frames in.
std::unique_ptr<benchsupport::HeadlessGame> FirstWorld() {
  auto game = std::make_unique<benchsupport::HeadlessGame>(false);
  for (int i = 0; i < 600 && game->sceneIndex() != 2; ++i) game->Frame();
  for (int i = 0; i < 10; ++i) game->Frame();
  return game;
}

template <class T>
std::vector<T*> All(engine::Runtime& runtime) {
  std::vector<T*> found;
  runtime.activeScene().ForEachObject([&](engine::Object& o) {
    for (T* c : o.GetComponents<T>()) found.push_back(c);
  });
  return found;
}

// Every tile of every territory shown and the mesh rebuilt; the march goals of every squad.
struct OpenWorld {
  std::unique_ptr<benchsupport::HeadlessGame> game = FirstWorld();
  std::vector<Vec3> goals;
  Vec3 start{0.f, 0.f, -4.f};

  OpenWorld() {
    engine::Runtime& runtime = game->runtime();
    for (game::GroundTile* tile : All<game::GroundTile>(runtime)) tile->SetActive(true);
    engine::NavigationService::Current()->RebuildNavMesh();
    for (game::EnemySquad* squad : All<game::EnemySquad>(runtime)) {
      const Vec3 at = squad->transform().position();
      goals.push_back(at + game::VectorMath::NormalizedOrZero(start - at) * game::WarManager::kFightDistance);
    }
  }
};

void WarMarchPath(benchmark::State& state) {
  OpenWorld w;
  engine::NavigationService& nav = *engine::NavigationService::Current();
  std::size_t i = 0, corners = 0;
  for (auto _ : state) {
    engine::NavPath path = nav.CalculatePath(w.start, w.goals[i++ % w.goals.size()]);
    corners += path.corners.size();
    benchmark::DoNotOptimize(path.corners.data());
  }
  state.counters["corners_per_path"] = static_cast<double>(corners) / static_cast<double>(state.iterations());
}
BENCHMARK(WarMarchPath)->Unit(benchmark::kMicrosecond);

void WarMarchPathBaselineRawDetour(benchmark::State& state) {
  OpenWorld w;
  benchsupport::RawDetourPath raw(*engine::NavigationService::Current()->navMesh());
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(raw.Find(w.start, w.goals[i++ % w.goals.size()]));
    benchmark::DoNotOptimize(raw.straight());
  }
}
BENCHMARK(WarMarchPathBaselineRawDetour)->Unit(benchmark::kMicrosecond);

// The longest frame from the camp's fall to the fort's activation, one new game per iteration.
void WarTerritoryFall(benchmark::State& state) {
  double longest = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<benchsupport::HeadlessGame> game = FirstWorld();
    engine::Runtime& runtime = game->runtime();
    game::EnemyTerritory* camp = nullptr;
    game::EnemyTerritory* fort = nullptr;
    for (game::EnemyTerritory* t : All<game::EnemyTerritory>(runtime)) {
      if (t->key == "BorderCamp") camp = t;
      if (t->key == "HillFort") fort = t;
    }
    for (const auto& squad : camp->squads)
      for (const auto& s : std::vector<engine::Ref<game::Soldier>>(squad->soldiers))
        s->TakeDamage(kOutOfReach, game::DamageType::Normal);
    state.ResumeTiming();
    double worst = 0.0;
    for (int f = 0; f < 300 && fort->state == game::TerritoryState::Locked; ++f) {
      const auto begin = std::chrono::steady_clock::now();
      game->Frame();
      worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    state.SetIterationTime(worst);
    longest = std::max(longest, worst);
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["longest_frame_ms"] = longest * 1000.0;
}
BENCHMARK(WarTerritoryFall)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The floor of the fall's costliest step: the builder alone on the opened world's ground.
void WarTerritoryFallBaselineBuildOnly(benchmark::State& state) {
  std::unique_ptr<benchsupport::HeadlessGame> game = FirstWorld();
  std::vector<engine::NavGeometry> ground;
  game->runtime().activeScene().ForEachObject([&](engine::Object& o) {
    if (!o.activeInHierarchy()) return;
    if (const auto* w = o.GetComponent<engine::NavWalkable>(); w && w->enabled()) ground.push_back(w->WorldGeometry());
  });
  for (auto _ : state) {
    engine::NavBuildResult built = engine::NavMeshBuilder::Build(ground);
    benchmark::DoNotOptimize(built.mesh.get());
  }
}
BENCHMARK(WarTerritoryFallBaselineBuildOnly)->Unit(benchmark::kMillisecond);

}  // namespace warbench
