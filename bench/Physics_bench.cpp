#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// The collision world's per-frame costs, each beside the same work done with Bullet's own calls on the
// same Bullet world, so that one run gives the price of the engine's layer:
//
//  * 1,000 ray casts a frame (ground probes and wall checks) on a world of 500 colliders: a ground grid
//    and 499 boxes, spheres and capsules, a tenth of them triggers. Baseline: btCollisionWorld::rayTest
//    with its closest-hit callback.
//  * 1,000 overlap spheres a frame (the mining action's 2.3-unit reach), results in creation order.
//    Baseline: btCollisionWorld::contactTest with a sphere object, collecting the objects it touches.
//  * One physics step (a whole frame of the runtime) with 500 moving kinematic bodies whose trigger
//    spheres pass through 50 trigger zones standing on the ground, with enter, stay and exit reported
//    to a component on each zone. Baseline: moving 500 Bullet objects, Bullet's discrete collision
//    detection and a walk over its contact manifolds, in a Bullet world of its own with the same
//    shapes (Bullet also tests the zones against the ground, a pair the engine never reports).
//  * One physics step with a walking character among 0 and 2,000 trees that never move (a trunk
//    capsule and a trigger sphere each, as a minable has): what standing colliders add to a step.
//    Goal: next to nothing.

namespace physicsbench {

using engine::Vec3;

constexpr int kColliders = 500;
constexpr int kQueries = 1000;
constexpr float kArea = 100.f;  // world units: the island is kArea by kArea, centred on the origin

struct Query {
  Vec3 origin, direction;
};

// A world like the island's: a ground grid, and things standing on it.
struct QueryWorld {
  engine::Runtime runtime;
  engine::PhysicsWorld world{runtime};
  std::vector<Query> rays;
  std::vector<Vec3> centers;

  QueryWorld() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> across(-kArea / 2.f, kArea / 2.f), unit(0.f, 1.f);
    {
      engine::Runtime::Batch batch(runtime);
      runtime.CreateObject("Ground").AddComponent<engine::MeshCollider>().SetGround(engine::GroundShape::Grid,
                                                                                   {kArea, 0.f, kArea}, 32);
      for (int i = 1; i < kColliders; ++i) {
        engine::Object& o = runtime.CreateObject("Thing");
        o.transform().SetPosition({across(rng), 0.5f + unit(rng), across(rng)});
        o.transform().SetEulerAngles({0.f, 360.f * unit(rng), 0.f});
        o.SetLayer(i % 4);
        engine::Collider* c;
        switch (i % 3) {
          case 0: c = &o.AddComponent<engine::BoxCollider>(); static_cast<engine::BoxCollider*>(c)->size = Vec3(1.5f); break;
          case 1: c = &o.AddComponent<engine::SphereCollider>(); break;
          default: c = &o.AddComponent<engine::CapsuleCollider>(); break;
        }
        c->isTrigger = i % 10 == 0;
      }
    }
    // A few seconds of play first: the broadphase settles the still objects into its static tree.
    for (int i = 0; i < 200; ++i) runtime.Tick(engine::Time::kFixedDeltaTime);
    for (int i = 0; i < kQueries; ++i) {
      const float a = 6.2831853f * unit(rng);
      // Half probe the ground below, half look across it.
      if (i % 2 == 0) rays.push_back({{across(rng), 3.f, across(rng)}, {0.f, -1.f, 0.f}});
      else rays.push_back({{across(rng), 1.f, across(rng)}, {std::cos(a), 0.f, std::sin(a)}});
      centers.push_back({across(rng), 1.f, across(rng)});
    }
  }
};

QueryWorld& Queries() {
  static QueryWorld world;
  return world;
}

constexpr float kRayLength = 10.f;
constexpr float kReach = 2.3f;

void PhysicsRaycast1000(benchmark::State& state) {
  QueryWorld& w = Queries();
  int hits = 0;
  for (auto _ : state)
    for (const Query& q : w.rays)
      hits += w.world.Raycast(q.origin, q.direction, kRayLength, engine::LayerMask::Everything(),
                              engine::QueryTriggerInteraction::UseGlobal)
                  .has_value();
  benchmark::DoNotOptimize(hits);
  state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  state.counters["per_ray"] = benchmark::Counter(kQueries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PhysicsRaycast1000);

void PhysicsBaselineBulletRayTest1000(benchmark::State& state) {
  QueryWorld& w = Queries();
  btCollisionWorld& bullet = w.world.bulletWorld();
  int hits = 0;
  for (auto _ : state)
    for (const Query& q : w.rays) {
      const btVector3 from(q.origin.x, q.origin.y, q.origin.z);
      const Vec3 end = q.origin + q.direction * kRayLength;
      const btVector3 to(end.x, end.y, end.z);
      btCollisionWorld::ClosestRayResultCallback result(from, to);
      result.m_collisionFilterGroup = -1;  // see every object, whatever its broadphase group
      result.m_collisionFilterMask = -1;
      bullet.rayTest(from, to, result);
      hits += result.hasHit();
    }
  benchmark::DoNotOptimize(hits);
  state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  state.counters["per_ray"] = benchmark::Counter(kQueries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PhysicsBaselineBulletRayTest1000);

void PhysicsOverlapSphere1000(benchmark::State& state) {
  QueryWorld& w = Queries();
  std::vector<engine::Collider*> found;
  std::size_t total = 0;
  for (auto _ : state)
    for (const Vec3& c : w.centers)
      total += w.world.OverlapSphere(c, kReach, found, engine::LayerMask::Everything(),
                                     engine::QueryTriggerInteraction::UseGlobal);
  benchmark::DoNotOptimize(total);
  state.counters["found_per_frame"] = static_cast<double>(total) / static_cast<double>(state.iterations());
  state.counters["per_query"] = benchmark::Counter(kQueries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PhysicsOverlapSphere1000);

void PhysicsBaselineBulletContactTest1000(benchmark::State& state) {
  QueryWorld& w = Queries();
  btCollisionWorld& bullet = w.world.bulletWorld();
  btSphereShape sphere(kReach);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  struct Touched : btCollisionWorld::ContactResultCallback {
    std::vector<const btCollisionObject*> objects;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper* other, int, int) override {
      if (cp.getDistance() <= 0.f && (objects.empty() || objects.back() != other->getCollisionObject()))
        objects.push_back(other->getCollisionObject());
      return 0.f;
    }
  } touched;
  touched.m_collisionFilterGroup = -1;
  touched.m_collisionFilterMask = -1;
  std::size_t total = 0;
  for (auto _ : state)
    for (const Vec3& c : w.centers) {
      probe.getWorldTransform().setOrigin({c.x, c.y, c.z});
      touched.objects.clear();
      bullet.contactTest(&probe, touched);
      total += touched.objects.size();
    }
  benchmark::DoNotOptimize(total);
  state.counters["found_per_frame"] = static_cast<double>(total) / static_cast<double>(state.iterations());
  state.counters["per_query"] = benchmark::Counter(kQueries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PhysicsBaselineBulletContactTest1000);

// --- trigger contacts of moving bodies ------------------------------------------------------------

constexpr int kBodies = 500;
constexpr int kZones = 50;
constexpr float kSpeed = 0.1f;  // world units a step along x, back and forth

// Where body i is at step s: a lane of its own, swept back and forth across the island.
Vec3 BodyPosition(int i, std::uint64_t step) {
  const float lane = -kArea / 2.f + kArea * (static_cast<float>(i) + 0.5f) / kBodies;
  const float span = kArea - 2.f;
  const float t = std::fmod(static_cast<float>(i) * 7.3f + kSpeed * static_cast<float>(step), 2.f * span);
  const float x = t < span ? t : 2.f * span - t;
  return {x - span / 2.f, 1.f, lane};
}
Vec3 ZonePosition(int z) {
  return {-kArea / 2.f + kArea * (static_cast<float>(z % 10) + 0.5f) / 10.f, 1.f,
          -kArea / 2.f + kArea * (static_cast<float>(z / 10) + 0.5f) / 5.f};
}
const Vec3 kZoneSize{6.f, 3.f, 12.f};

class Walker : public engine::Component {
 public:
  int index = 0;
  void FixedUpdate() override {
    transform().SetPosition(BodyPosition(index, runtime().time().physicsStepCount()));
  }
};

class ZoneCounter : public engine::Component {
 public:
  std::uint64_t reports = 0;
  void OnTriggerEnter(engine::Collider&) override { ++reports; }
  void OnTriggerStay(engine::Collider&) override { ++reports; }
  void OnTriggerExit(engine::Collider&) override { ++reports; }
};

void PhysicsStep500MovingBodies(benchmark::State& state) {
  engine::Runtime runtime;
  engine::PhysicsWorld world(runtime);
  std::vector<ZoneCounter*> zones;
  {
    engine::Runtime::Batch batch(runtime);
    runtime.CreateObject("Ground").AddComponent<engine::MeshCollider>().SetGround(engine::GroundShape::Grid,
                                                                                 {kArea, 0.f, kArea}, 32);
    for (int z = 0; z < kZones; ++z) {
      engine::Object& o = runtime.CreateObject("Zone");
      o.transform().SetPosition(ZonePosition(z));
      auto& box = o.AddComponent<engine::BoxCollider>();
      box.size = kZoneSize;
      box.isTrigger = true;
      zones.push_back(&o.AddComponent<ZoneCounter>());
    }
    for (int i = 0; i < kBodies; ++i) {
      engine::Object& o = runtime.CreateObject("Body");
      o.transform().SetPosition(BodyPosition(i, 0));
      o.AddComponent<engine::SphereCollider>().isTrigger = true;  // a carrier's catcher, hovering over the ground
      o.AddComponent<engine::Rigidbody>().isKinematic = true;
      o.AddComponent<Walker>().index = i;
    }
  }
  runtime.Tick(engine::Time::kFixedDeltaTime);
  for (auto _ : state) runtime.Tick(engine::Time::kFixedDeltaTime);
  std::uint64_t reports = 0;
  for (ZoneCounter* z : zones) reports += z->reports;
  state.counters["reports_per_step"] = static_cast<double>(reports) / static_cast<double>(state.iterations() + 1);
  state.counters["contacts"] = static_cast<double>(world.contactCount());
}
BENCHMARK(PhysicsStep500MovingBodies);

void PhysicsBaselineBulletStep500MovingBodies(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld bullet(&dispatcher, &broadphase, &configuration);
  // The same ground as triangles.
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  const int cells = 32, side = cells + 1;
  for (int z = 0; z < side; ++z)
    for (int x = 0; x < side; ++x)
      vertices.insert(vertices.end(), {(static_cast<float>(x) / cells - 0.5f) * kArea, 0.f,
                                       (static_cast<float>(z) / cells - 0.5f) * kArea});
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      const int i = z * side + x;
      indices.insert(indices.end(), {i, i + side, i + 1, i + 1, i + side, i + side + 1});
    }
  btTriangleIndexVertexArray mesh(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int), side * side,
                                  vertices.data(), 3 * sizeof(btScalar));
  btBvhTriangleMeshShape groundShape(&mesh, true);
  btBoxShape zoneShape(btVector3(kZoneSize.x, kZoneSize.y, kZoneSize.z) * 0.5f);
  btSphereShape bodyShape(0.5f);
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  auto add = [&](btCollisionShape* shape, Vec3 p) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shape);
    o->getWorldTransform().setOrigin({p.x, p.y, p.z});
    o->setActivationState(DISABLE_DEACTIVATION);
    bullet.addCollisionObject(o.get());
    objects.push_back(std::move(o));
    return objects.back().get();
  };
  add(&groundShape, {});
  for (int z = 0; z < kZones; ++z) add(&zoneShape, ZonePosition(z));
  std::vector<btCollisionObject*> bodies;
  for (int i = 0; i < kBodies; ++i) bodies.push_back(add(&bodyShape, BodyPosition(i, 0)));
  std::uint64_t step = 0, touching = 0;
  for (auto _ : state) {
    ++step;
    for (int i = 0; i < kBodies; ++i) {
      const Vec3 p = BodyPosition(i, step);
      bodies[static_cast<std::size_t>(i)]->getWorldTransform().setOrigin({p.x, p.y, p.z});
      bullet.updateSingleAabb(bodies[static_cast<std::size_t>(i)]);
    }
    bullet.performDiscreteCollisionDetection();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
      for (int p = 0; p < manifold->getNumContacts(); ++p)
        if (manifold->getContactPoint(p).getDistance() <= 0.f) {
          ++touching;
          break;
        }
    }
  }
  state.counters["touching_per_step"] = static_cast<double>(touching) / static_cast<double>(state.iterations());
  for (auto& o : objects) bullet.removeCollisionObject(o.get());
}
BENCHMARK(PhysicsBaselineBulletStep500MovingBodies);

// The character walks a circle through the forest.
class CircleWalker : public engine::Component {
 public:
  void FixedUpdate() override {
    angle += 0.01f;
    transform().SetPosition({20.f * std::cos(angle), 1.f, 20.f * std::sin(angle)});
  }
  float angle = 0.f;
};

void PhysicsStepAmongStandingTrees(benchmark::State& state) {
  const int trees = static_cast<int>(state.range(0));
  engine::Runtime runtime;
  engine::PhysicsWorld world(runtime);
  {
    engine::Runtime::Batch batch(runtime);
    runtime.CreateObject("Ground").AddComponent<engine::MeshCollider>().SetGround(engine::GroundShape::Grid,
                                                                                 {kArea, 0.f, kArea}, 32);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> across(-kArea / 2.f, kArea / 2.f);
    for (int i = 0; i < trees; ++i) {
      engine::Object& tree = runtime.CreateObject("Tree");
      tree.transform().SetPosition({across(rng), 0.f, across(rng)});
      auto& trunk = tree.AddComponent<engine::CapsuleCollider>();
      trunk.radius = 0.4f;
      trunk.height = 3.f;
      engine::Object& reach = runtime.CreateObject("Reach", &tree);
      auto& sphere = reach.AddComponent<engine::SphereCollider>();
      sphere.radius = 1.5f;
      sphere.isTrigger = true;
    }
    engine::Object& character = runtime.CreateObject("Character");
    character.AddComponent<engine::CapsuleCollider>();
    character.AddComponent<engine::Rigidbody>().isKinematic = true;
    character.AddComponent<CircleWalker>();
  }
  runtime.Tick(engine::Time::kFixedDeltaTime);
  for (auto _ : state) runtime.Tick(engine::Time::kFixedDeltaTime);
  state.counters["colliders"] = static_cast<double>(world.colliderCount());
}
BENCHMARK(PhysicsStepAmongStandingTrees)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace physicsbench
