#pragma once
// The Bullet side of the collision world: one Bullet collision object per collider, broadphase
// candidates for queries, exact tests against triangle meshes, sphere sweeps, and the touching pairs
// of the narrow phase. BulletScene.cpp is the one file that speaks to Bullet.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/FunctionRef.h"

class btCollisionWorld;

namespace engine {

class BulletScene {
 public:
  // Broadphase groups. Only pairs with a body are ever reported, so the broadphase pairs nothing else.
  enum Group : int { kStaticSolid = 1, kStaticTrigger = 2, kBody = 4 };
  // How an object takes part in contacts: a sensor (a trigger) only needs to know whether it
  // overlaps, a solid needs the contact points.
  struct Filter {
    Group group = kStaticSolid;
    bool sensor = false;
    bool operator==(const Filter&) const = default;
  };

  struct RawPoint {
    Vec3 onA{0.f}, onB{0.f};
    Vec3 normalOnB{0.f};  // unit, on b pointing toward a
    float distance = 0.f;
  };
  struct Touch {
    void* a = nullptr;  // owners of the two objects
    void* b = nullptr;
    int count = 0;  // none for sensor pairs
    std::array<RawPoint, 4> points{};
  };
  struct SweepHit {
    void* owner = nullptr;
    Vec3 point{0.f};
    Vec3 normal{0.f};
    float fraction = 0.f;  // of the way from start to end
  };

  BulletScene();
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  // Adds an object for a shape; the id, or -1 when the shape has nothing to touch (an empty mesh).
  int Add(const ColliderShape& shape, void* owner, Filter filter);
  // Moves the object to the shape, rebuilding its Bullet shape when the form changed; the id it has
  // now (-1 when the shape became empty, a new id when it stopped being empty).
  int Update(int id, const ColliderShape& shape, void* owner, Filter filter);
  void SetFilter(int id, Filter filter);
  void Remove(int id);

  // Finds the overlapping pairs and runs the narrow phase; appends every pair whose shapes touch.
  // Sensor pairs of spheres, capsules and boxes are decided exactly here; the others go through
  // Bullet's collision algorithms.
  void CollectTouches(std::vector<Touch>& out);

  // Owners of the objects whose bounds the segment crosses, or that overlap the box.
  void RayCandidates(Vec3 from, Vec3 to, FunctionRef<void(void*)> visit) const;
  void BoxCandidates(Vec3 min, Vec3 max, FunctionRef<void(void*)> visit) const;
  // Exact tests against the triangles of a mesh object.
  std::optional<ShapeRayHit> RaycastMesh(int id, Vec3 origin, Vec3 direction, float maxDistance) const;
  bool MeshTouchesSphere(int id, Vec3 center, float radius) const;
  // The first object that a sphere moving from `from` to `to` meets and `accept` takes; objects it
  // starts in are not met.
  std::optional<SweepHit> SweepSphere(Vec3 from, Vec3 to, float radius, FunctionRef<bool(void*)> accept) const;

  btCollisionWorld& world();
  std::size_t objectCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
