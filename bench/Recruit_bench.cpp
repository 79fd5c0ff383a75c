#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Content.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameClassList.h"
#include "game/army/RankPoint.h"
#include "game/army/Soldier.h"
#include "game/army/SoldierData.h"
#include "game/army/SoldierRank.h"
#include "game/framework/ScriptableInt.h"
#include "game/items/Container.h"
#include "game/items/Inventory.h"
#include "game/items/ItemTransfer.h"
#include "game/items/ItemType.h"
#include "game/items/VectorMath.h"
#include "game/world/Pot.h"

// Recruiting at scale, one whole recruiting moment per iteration: a full rank of N points spawning
// at once (N tokens flying from the pot to their points, N swordsmen appearing there with their
// flash and spawn burst, each one alive and posed from then on) while the pot takes a load of 3N logs
// from the carrier for a second rank of N (item flights landing in the pot, batches reserving
// points), over 45 frames of 1/60 s. The game's own content: the swordsman, the log and the point
// templates. Between iterations (not measured) the soldiers go back to their pool and the pot is
// made anew.
//
// Beside it, a plain loop doing the same arithmetic on plain arrays: the same flights along the
// same curves, the same delivery steps and batch counting, the same flash curves for the spawned.
// It has no scene, no soldiers' behaviour or model and no pools: the ratio is what the game's
// objects cost on top of the arithmetic.

namespace recruitbench {

using engine::Vec3;

constexpr float kFrame = 1.f / 60.f;
constexpr int kFrames = 45;
constexpr int kItemCount = 3;

struct Recruiting {
  engine::AssetRegistry assets;
  std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
  engine::Runtime runtime;
  std::unique_ptr<engine::Content> content;
  game::SoldierData* swordsman = nullptr;
  game::ItemType* wood = nullptr;
  game::SoldierRank* spawning = nullptr;
  game::SoldierRank* filling = nullptr;
  game::Container* carrier = nullptr;
  engine::Object* potTemplate = nullptr;
  game::Pot* pot = nullptr;
  int n;

  game::SoldierRank& MakeRank(const char* name, game::ScriptableInt& level, Vec3 at) {
    engine::Runtime::Batch batch(runtime);
    engine::Object& o = runtime.CreateObject(name);
    o.transform().SetPosition(at);
    auto& rank = o.AddComponent<game::SoldierRank>();
    rank.capacityPerLevel = {n};
    rank.rankLevel = &level;
    rank.column = 10;
    rank.point_template = content->FindTemplate("RankPoint")->GetComponent<game::RankPoint>();
    rank.isActive = true;
    return rank;
  }

  explicit Recruiting(int count) : n(count) {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    engine::AssetRegistry::SetCurrent(&assets);
    engine::PreferenceStore::SetCurrent(store.get());
    store->SetBool("_shownSwordsman", true);  // no camera presentation: it needs the world's camera
    content = engine::Content::Load(HL_BENCH_CONTENT_DIR, runtime, assets);
    swordsman = assets.Find<game::SoldierData>("SoldierData/Swordsman");
    wood = assets.Find<game::ItemType>("items/Wood");
    auto& spawnLevel = assets.Create<game::ScriptableInt>("bench/SpawnLevel");
    auto& fillLevel = assets.Create<game::ScriptableInt>("bench/FillLevel");
    spawning = &MakeRank("Spawning", spawnLevel, {-12.f, 0.f, 0.f});
    filling = &MakeRank("Filling", fillLevel, {12.f, 0.f, 0.f});
    auto& inventory = assets.Create<game::Inventory>("bench/Carried");
    inventory.Load();
    engine::Runtime::Batch batch(runtime);
    engine::Object& player = runtime.CreateObject("Player");
    player.transform().SetPosition({0.f, 0.f, 3.f});
    carrier = &player.AddComponent<game::Container>();
    carrier->Inventory = &inventory;
    engine::Object& holder = *content->FindTemplate("RankPoint");  // any template scene will do
    potTemplate = &engine::InstantiateInto(holder.scene(), *content->FindTemplate("Pot"));
    auto* p = potTemplate->GetComponent<game::Pot>();
    p->soldierRanks = {filling};
    p->depleteRate = kFrame;
    p->vpcCurve = engine::AnimationCurve::Constant(0.f, 100.f, static_cast<float>(kItemCount * n) / 10.f);
  }
  ~Recruiting() {
    engine::AssetRegistry::SetCurrent(nullptr);
    engine::PreferenceStore::SetCurrent(nullptr);
  }

  void Reset() {
    for (game::SoldierRank* rank : {spawning, filling}) {
      for (const auto& soldier : rank->GiveSoldiers())
        if (soldier) soldier->object().SetActive(false);
      rank->SetMode(false);
    }
    if (pot) runtime.Destroy(pot->object());
    pot = engine::Instantiate(*potTemplate).GetComponent<game::Pot>();
    carrier->Inventory->TryAdd(*wood, kItemCount * n - carrier->Inventory->GetAmount(*wood));
    runtime.Tick(kFrame);
  }

  void Moment() {
    for (int i = 0; i < n; ++i) {
      spawning->ReservePoint();
      spawning->SpawnSoldier(*swordsman, {0.f, 1.4f, 0.f});
    }
    pot->TriggerEnter(*carrier);
    for (int f = 0; f < kFrames; ++f) runtime.Tick(kFrame);
  }
};

void RecruitFullRankAndPotDelivery(benchmark::State& state) {
  Recruiting world(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    world.Reset();
    state.ResumeTiming();
    world.Moment();
  }
  state.counters["soldiers"] = static_cast<double>(world.spawning->SoldierCount());
  state.counters["reserved"] = static_cast<double>(world.filling->ReserveIndex);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RecruitFullRankAndPotDelivery)->Arg(12)->Arg(120)->Unit(benchmark::kMicrosecond);

// ---- the plain loop

struct Flight {
  Vec3 start, mid, end;
  engine::Quat startRot, endRot;
  float time = 0.f;
  bool flying = false;
  Vec3 position{0.f};
  engine::Quat rotation{engine::kIdentity};
  float scale = 1.f;
};

struct PlainSoldier {
  Vec3 position;
  float flash = 0.f;  // seconds into the spawn flash
  float opacity = 0.f;
};

struct PlainRecruiting {
  int n;
  engine::AnimationCurve drop = engine::AnimationCurve({{0.f, 0.f, 0.8f, 0.8f}, {0.45f, 1.f, 3.6f, 3.6f}});
  engine::AnimationCurve size =
      engine::AnimationCurve({{0.f, 0.7f, 0.f, 0.f}, {0.3f, 1.f, 0.f, 0.f}, {0.45f, 0.55f, -4.f, -4.f}});
  engine::AnimationCurve flash =
      engine::AnimationCurve({{0.f, 0.f, 0.f, 0.f}, {0.04f, 0.6f, 0.f, 0.f}, {0.22f, 0.f, 0.f, 0.f}});
  std::vector<Flight> tokens, items;
  std::vector<PlainSoldier> soldiers;
  std::vector<Vec3> points;
  int carried = 0, stored = 0, reserved = 0, step = 0;

  explicit PlainRecruiting(int count) : n(count) {
    for (int i = 0; i < n; ++i)
      points.push_back({-12.f + static_cast<float>(i % 10), 0.f, -static_cast<float>(i / 10)});
    tokens.reserve(n);
    items.reserve(n * kItemCount);
    soldiers.reserve(n);
  }
  static Flight Launch(Vec3 from, Vec3 to) {
    Flight f;
    f.start = from;
    f.end = to;
    f.mid = (from + to) * 0.5f + Vec3(0.f, 1.6f, 0.f);
    f.startRot = engine::kIdentity;
    f.endRot = engine::AngleAxis(180.f, engine::kUp);
    f.flying = true;
    return f;
  }
  // True on arrival.
  bool Fly(Flight& f) {
    if (!f.flying) return false;
    f.time += kFrame;
    f.position = game::VectorMath::TriLerp(f.start, f.mid, f.end, drop.Evaluate(f.time));
    f.rotation = engine::Slerp(f.startRot, f.endRot, std::min(f.time / drop.length(), 1.f));
    f.scale = size.Evaluate(f.time);
    if (f.time < drop.length()) return false;
    f.flying = false;
    return true;
  }
  void Reset() {
    tokens.clear();
    items.clear();
    soldiers.clear();
    carried = kItemCount * n;
    stored = reserved = step = 0;
  }
  void Moment() {
    for (int i = 0; i < n; ++i) tokens.push_back(Launch({0.f, 1.4f, 0.f}, points[static_cast<std::size_t>(i)]));
    for (int frame = 0; frame < kFrames; ++frame) {
      const int most = static_cast<int>(static_cast<float>(kItemCount * n) / 10.f);
      const int d = std::min({most, carried, (n - reserved) * kItemCount});
      if (d > 0) {
        carried -= d;
        stored += d;
        items.push_back(Launch({0.f, 4.2f, 3.f}, {0.f, 1.9f, 0.f}));
        for (int b = stored / kItemCount; b > 0; --b, stored -= kItemCount) ++reserved;
        ++step;
      }
      for (std::size_t i = 0; i < tokens.size(); ++i)
        if (Fly(tokens[i])) soldiers.push_back({points[i], 0.f, 0.f});
      for (Flight& f : items) Fly(f);
      for (PlainSoldier& s : soldiers) {
        s.flash += kFrame * 0.3f;
        s.opacity = flash.Evaluate(s.flash);
      }
      benchmark::DoNotOptimize(soldiers.data());
      benchmark::DoNotOptimize(items.data());
    }
  }
};

void RecruitFullRankAndPotDeliveryBaselinePlainLoop(benchmark::State& state) {
  PlainRecruiting world(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    world.Reset();
    world.Moment();
  }
  state.counters["soldiers"] = static_cast<double>(world.soldiers.size());
  state.counters["reserved"] = static_cast<double>(world.reserved);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RecruitFullRankAndPotDeliveryBaselinePlainLoop)->Arg(12)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace recruitbench
