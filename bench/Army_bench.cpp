#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/MotionClip.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Content.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/GameClassList.h"
#include "game/army/Soldier.h"
#include "game/army/SoldierBehaviour.h"
#include "game/army/UnitGrid.h"
#include "game/items/VectorMath.h"

// A battle frame at scale: N soldiers a side of the game's own templates (four swordsmen to one
// archer against goblins and goblin archers), each pair facing within reach, so that every frame
// has soldiers turning and keeping to their target every physics step, attacks hitting at their
// clip's hit frame, arrows in flight, floating numbers jumping, flashes fading and every model
// posed by its controller. Health is out of reach, so the fight never ends and every frame is
// alike. What is measured is the runtime's whole frame (no drawing).
//
// Beside it, a plain loop over plain arrays doing the same arithmetic: the same step for each
// soldier, the same clips evaluated into the same part transforms, the same attack timing, arcs,
// jumps and flash curves. Goals: 300 a side under 2 ms a frame and within 2x of the plain loop;
// 600 a side within 2.2x of 300 a side (nothing grows faster than the number of soldiers).

namespace armybench {

using engine::Vec3;

constexpr float kFrame = 1.f / 60.f;
constexpr int kPerRow = 30;
constexpr float kPairGap = 1.2f;       // between a melee pair, world units (within reach)
constexpr float kRangedGap = 6.f;      // between a ranged pair (within range)
constexpr int kRangedEvery = 5;        // one soldier in five shoots
constexpr int kOutOfReach = 100000000;  // health bonus that no battle wears down
constexpr float kWarmUp = 8.f;         // seconds before measuring: every pair engaged, pools grown

struct Battle {
  engine::AssetRegistry assets;
  engine::Runtime runtime;
  std::unique_ptr<engine::Content> content;
  std::vector<game::Soldier*> player, enemy;

  explicit Battle(int perSide) {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    engine::AssetRegistry::SetCurrent(&assets);
    content = engine::Content::Load(HL_BENCH_CONTENT_DIR, runtime, assets);
    const auto kind = [&](const char* name) { return content->FindTemplate(name)->GetComponent<game::Soldier>(); };
    game::Soldier* sword = kind("Swordsman");
    game::Soldier* archer = kind("Archer");
    game::Soldier* goblin = kind("Goblin");
    game::Soldier* goblinArcher = kind("GoblinArcher");
    const engine::Quat back = engine::AngleAxis(180.f, engine::kUp);
    for (int i = 0; i < perSide; ++i) {
      const bool ranged = i % kRangedEvery == kRangedEvery - 1;
      const float gap = ranged ? kRangedGap : kPairGap;
      const Vec3 at{static_cast<float>(i % kPerRow) * 2.f, 0.f, static_cast<float>(i / kPerRow) * 9.f};
      game::Soldier* p = (ranged ? archer : sword)->Create(at, engine::kIdentity, kOutOfReach, 0);
      game::Soldier* e = (ranged ? goblinArcher : goblin)->Create(at + Vec3(0.f, 0.f, gap), back, kOutOfReach, 0);
      p->behaviour()->Attack(e, nullptr);
      e->behaviour()->Attack(p, nullptr);
      player.push_back(p);
      enemy.push_back(e);
    }
    for (float t = 0.f; t < kWarmUp; t += kFrame) runtime.Tick(kFrame);
  }
  ~Battle() { engine::AssetRegistry::SetCurrent(nullptr); }
};

void ArmyBattleFrame(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)));
  const auto before = benchsupport::AllocationCount();
  for (auto _ : state) battle.runtime.Tick(kFrame);
  state.counters["allocations_per_frame"] =
      static_cast<double>(benchsupport::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(ArmyBattleFrame)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);


// ---- the plain loop

// One clip's tracks, bound to one soldier's parts by index.
struct PlainClip {
  const engine::MotionClip* clip = nullptr;
  float length = 1.f;
  float hitAt = 0.f;
};

struct PlainSoldier {
  Vec3 position{0.f};
  engine::Quat facing{engine::kIdentity};
  Vec3 faceDir{engine::kForward};
  int target = 0;
  int health = kOutOfReach;
  float rangeSqr = 2.f;
  float rate = 0.5f;
  float clipTime = 0.f;
  float wait = 0.f;
  bool attacking = true;
  bool ranged = false;
  int state = 2;
  float fill = 1.f;
  float flashTime = -1.f;
  std::vector<engine::Transform*> attackParts, waitParts;  // the parts the two clips key
};

struct PlainPopup {
  int soldier;
  Vec3 start, mid, end, local, scale;
  float time;
};

struct PlainBullet {
  int target;
  Vec3 start, end, at;
  float time, multiplier;
};

struct PlainBattle {
  Battle world;  // its soldiers' parts are what the plain loop poses; the world itself is not run
  std::vector<PlainSoldier> soldiers;
  PlainClip swing, shoot, wait;
  engine::AnimationCurve flash{{{0.f, 0.f, 0.f, 0.f}, {0.04f, 0.6f, 0.f, 0.f}, {0.22f, 0.f, 0.f, 0.f}}};
  engine::AnimationCurve drop{{{0.f, 0.f, 1.4f, 1.4f}, {0.7f, 1.f, 1.4f, 1.4f}}};
  const engine::AnimationTrack* popupScale = nullptr;
  std::vector<PlainPopup> popups;
  std::vector<PlainBullet> bullets;
  engine::Random random{1};
  float accumulator = 0.f;

  explicit PlainBattle(int perSide) : world(perSide) {
    const auto clip = [&](const char* id, float hitAt) {
      const auto* c = world.assets.Find<engine::MotionClip>(id);
      return PlainClip{c, c->Length(), hitAt};
    };
    swing = clip("anim/soldier/Attack_Swing", 0.32f);
    shoot = clip("anim/soldier/Attack_Shoot", 0.55f);
    wait = clip("anim/soldier/FightIdle", 0.f);
    static engine::AnimationTrack scale(
        "", engine::TrackProperty::Scale,
        {{0.f, Vec3(0.2f)}, {0.12f, Vec3(1.35f)}, {0.25f, Vec3(1.f)}, {0.65f, Vec3(1.f)}, {0.85f, Vec3(0.f)}});
    popupScale = &scale;
    const int n = perSide * 2;
    soldiers.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < perSide; ++i)
      for (int side = 0; side < 2; ++side) {
        game::Soldier* s = side == 0 ? world.player[i] : world.enemy[i];
        PlainSoldier& p = soldiers[static_cast<std::size_t>(2 * i + side)];
        p.position = s->position();
        p.target = 2 * i + 1 - side;
        p.ranged = i % kRangedEvery == kRangedEvery - 1;
        p.rangeSqr = s->behaviour()->rangeSqr;
        p.rate = s->behaviour()->AttackRate;
        p.clipTime = random.Range(0.f, 0.5f);
        engine::Object& model = *s->behaviour()->graphic;
        for (const auto& t : (p.ranged ? shoot : swing).clip->tracks) p.attackParts.push_back(&model.FindChild(t.path)->transform());
        for (const auto& t : wait.clip->tracks) p.waitParts.push_back(&model.FindChild(t.path)->transform());
      }
  }

  static void Pose(const PlainClip& clip, const std::vector<engine::Transform*>& parts, float time) {
    const float t = std::fmod(time, clip.length);
    for (std::size_t k = 0; k < parts.size(); ++k) {
      const engine::AnimationTrack& track = clip.clip->tracks[k];
      const Vec3 v = track.Evaluate(t);
      if (track.property == engine::TrackProperty::Rotation)
        parts[k]->SetLocalRotation(engine::Euler(v));
      else
        parts[k]->SetLocalPosition(v);
    }
  }

  void Hit(int index, PlainSoldier& s) {
    PlainSoldier& target = soldiers[static_cast<std::size_t>(s.target)];
    if (s.ranged) {
      PlainBullet b{s.target, s.position + Vec3(0.1f, 1.3f, 0.5f), target.position + engine::kUp, Vec3(0.f), 0.f, 0.f};
      Vec3 flat = b.end - b.start;
      flat.y = 0.f;
      b.multiplier = drop.length() / (glm::length(flat) / 13.f);
      bullets.push_back(b);
      return;
    }
    Damage(s.target, 10);
    (void)index;
  }

  void Damage(int index, int amount) {
    PlainSoldier& t = soldiers[static_cast<std::size_t>(index)];
    t.health -= amount;
    t.fill = static_cast<float>(t.health) / static_cast<float>(kOutOfReach);
    t.flashTime = 0.f;
    const float h = random.Range(0.6f, 1.f);
    const float tilt = random.Range(-28.f, 28.f);
    const Vec3 start{0.f, 2.05f, 0.f};
    const Vec3 end = start + engine::AngleAxis(tilt, engine::kForward) * Vec3(0.f, h, 0.f);
    popups.push_back({index, start, {0.5f * end.x, 1.1f * end.y, 0.f}, end, start, Vec3(1.f), 0.f});
  }

  void Step(float dt) {
    for (PlainSoldier& s : soldiers) {
      const Vec3 v = soldiers[static_cast<std::size_t>(s.target)].position - s.position;
      const float d = glm::dot(v, v);
      Vec3 velocity{0.f};
      if (d < s.rangeSqr) {
        s.state = 2;
      } else {
        s.state = 1;
        velocity = game::VectorMath::NormalizedOrZero(v) * std::min(std::sqrt(d) / 5.f, 1.f);
      }
      s.faceDir = game::VectorMath::NormalizedOrZero(v);
      s.position += velocity * 3.f * dt;
      s.facing = engine::Slerp(s.facing, engine::LookRotation(s.faceDir, engine::kUp), dt * 13.f);
    }
  }

  void Frame() {
    accumulator += kFrame;
    while (accumulator >= engine::Time::kFixedDeltaTime) {
      accumulator -= engine::Time::kFixedDeltaTime;
      Step(engine::Time::kFixedDeltaTime);
    }
    for (std::size_t i = 0; i < soldiers.size(); ++i) {
      PlainSoldier& s = soldiers[i];
      const PlainClip& attack = s.ranged ? shoot : swing;
      if (s.attacking) {
        const float before = s.clipTime;
        s.clipTime += kFrame;
        if (before < attack.hitAt && s.clipTime >= attack.hitAt) Hit(static_cast<int>(i), s);
        if (s.clipTime >= attack.length) {
          s.attacking = false;
          s.wait = s.rate;
        }
        Pose(attack, s.attackParts, std::min(s.clipTime, attack.length));
      } else {
        s.wait -= kFrame;
        s.clipTime += kFrame;
        if (s.wait <= 0.f) {
          s.attacking = true;
          s.clipTime = 0.f;
        }
        Pose(wait, s.waitParts, s.clipTime);
      }
      if (s.flashTime >= 0.f) {
        s.flashTime += kFrame;
        benchmark::DoNotOptimize(flash.Evaluate(s.flashTime));
        if (s.flashTime >= flash.length()) s.flashTime = -1.f;
      }
    }
    for (std::size_t i = 0; i < bullets.size();) {
      PlainBullet& b = bullets[i];
      b.end = soldiers[static_cast<std::size_t>(b.target)].position + engine::kUp;
      b.time = std::min(b.time + kFrame * b.multiplier, drop.length());
      const Vec3 control = (b.start + b.end) * 0.5f + 1.6f * engine::kUp;
      b.at = game::VectorMath::TriLerp(b.start, control, b.end, drop.Evaluate(b.time));
      if (b.time >= drop.length()) {
        Damage(b.target, 9);
        b = bullets.back();
        bullets.pop_back();
      } else {
        ++i;
      }
    }
    for (std::size_t i = 0; i < popups.size();) {
      PlainPopup& p = popups[i];
      p.time += kFrame;
      p.local = game::VectorMath::TriLerp(p.start, p.mid, p.end, std::min(p.time / 0.45f, 1.f));
      p.scale = popupScale->Evaluate(p.time);
      if (p.time >= 0.85f) {
        p = popups.back();
        popups.pop_back();
      } else {
        ++i;
      }
    }
  }
};

void ArmyBattleFrameBaselinePlainLoop(benchmark::State& state) {
  PlainBattle battle(static_cast<int>(state.range(0)));
  for (float t = 0.f; t < kWarmUp; t += kFrame) battle.Frame();
  for (auto _ : state) {
    battle.Frame();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(battle.soldiers.data());
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(ArmyBattleFrameBaselinePlainLoop)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

// Finding new targets as a battle thins: every soldier of a side (N) asks for the nearest living
// enemy (N), the grid rebuilt once for them all, beside a plain scan of every enemy for each. The
// scan grows with N × N; the grid stays near N. Reported per query.
std::vector<Vec3> Line(int n, float z, engine::Random& random) {
  std::vector<Vec3> out;
  for (int i = 0; i < n; ++i)
    out.push_back({static_cast<float>(i % kPerRow) * 1.5f + random.Range(-0.3f, 0.3f), 0.f,
                   z + static_cast<float>(i / kPerRow) * 1.5f});
  return out;
}

void ArmyNearestEnemyGrid(benchmark::State& state) {
  engine::Random random(5);
  const int n = static_cast<int>(state.range(0));
  const std::vector<Vec3> seekers = Line(n, -3.f, random), foes = Line(n, 3.f, random);
  game::UnitGrid grid;
  long found = 0;
  for (auto _ : state) {
    grid.Build(foes);
    for (const Vec3& at : seekers) found += grid.Nearest(at);
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(ArmyNearestEnemyGrid)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

void ArmyNearestEnemyBaselinePlainScan(benchmark::State& state) {
  engine::Random random(5);
  const int n = static_cast<int>(state.range(0));
  const std::vector<Vec3> seekers = Line(n, -3.f, random), foes = Line(n, 3.f, random);
  long found = 0;
  for (auto _ : state) {
    for (const Vec3& at : seekers) {
      int best = 0;
      float bestSqr = std::numeric_limits<float>::max();
      for (int i = 0; i < n; ++i) {
        const float dx = foes[static_cast<std::size_t>(i)].x - at.x, dz = foes[static_cast<std::size_t>(i)].z - at.z;
        if (const float d = dx * dx + dz * dz; d < bestSqr) {
          bestSqr = d;
          best = i;
        }
      }
      found += best;
    }
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(ArmyNearestEnemyBaselinePlainScan)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace armybench
