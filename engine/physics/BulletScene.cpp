#include "engine/physics/BulletScene.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/TriangleMesh.h"

namespace engine {

namespace {

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }

constexpr float kMinExtent = 1e-4f;   // shapes never shrink below this (world units)
constexpr float kBoxMargin = 0.04f;   // Bullet's usual margin, kept inside boxes
constexpr float kBoundsPad = 0.02f;   // Bullet's contact breaking threshold: contacts persist within it

int MaskOf(BulletScene::Group group) {
  return group == BulletScene::kBody ? BulletScene::kStaticSolid | BulletScene::kStaticTrigger | BulletScene::kBody
                                     : BulletScene::kBody;
}

// Triangles of a mesh, copied, with the bounding volume tree that Bullet builds over them.
struct MeshData {
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> array;
  std::unique_ptr<btBvhTriangleMeshShape> bvh;
};

struct Body {
  std::unique_ptr<btCollisionObject> object;
  std::unique_ptr<btCollisionShape> shape;  // convex shapes and scaled meshes; unscaled meshes use mesh->bvh
  std::unique_ptr<MeshData> mesh;
  ColliderShape form;
  bool sensor = false;
};

std::unique_ptr<MeshData> BuildMesh(const TriangleMesh& m) {
  auto data = std::make_unique<MeshData>();
  data->vertices.reserve(m.vertices.size() * 3);
  for (Vec3 v : m.vertices) data->vertices.insert(data->vertices.end(), {v.x, v.y, v.z});
  data->indices = m.indices;
  data->array = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(data->indices.size() / 3), data->indices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(m.vertices.size()), data->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
  data->bvh = std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true);
  data->bvh->setMargin(0.f);
  return data;
}

// Convex shapes are made at their world size. A box keeps its margin inside its extents, so the
// rounded corners that the margin makes stay within it and its faces stay where they are.
std::unique_ptr<btCollisionShape> BuildConvex(const ColliderShape& s) {
  switch (s.kind) {
    case ShapeKind::Box: {
      const Vec3 h = glm::max(s.halfExtents, Vec3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(h));
      box->setMargin(std::min(kBoxMargin, 0.25f * std::min({h.x, h.y, h.z})));
      return box;
    }
    case ShapeKind::Sphere: return std::make_unique<btSphereShape>(std::max(s.radius, kMinExtent));
    case ShapeKind::Capsule: {
      const float r = std::max(s.radius, kMinExtent), length = 2.f * s.halfLength;
      if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, length);
      if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, length);
      return std::make_unique<btCapsuleShape>(r, length);
    }
    case ShapeKind::Mesh: break;
  }
  return nullptr;
}

bool IsEmpty(const ColliderShape& s) { return s.kind == ShapeKind::Mesh && (!s.mesh || s.mesh->empty()); }

// Gives the body the Bullet shape for its form; a mesh keeps its tree when only its scale changed.
// Returns the triangles it no longer uses, for the caller to free once Bullet has let go of them.
std::unique_ptr<MeshData> Shape(Body& body, const ColliderShape& s) {
  std::unique_ptr<MeshData> old;
  if (s.kind != ShapeKind::Mesh) {
    old = std::move(body.mesh);
    body.shape = BuildConvex(s);
    body.object->setCollisionShape(body.shape.get());
    return old;
  }
  const bool sameTriangles = body.mesh && body.form.kind == ShapeKind::Mesh && body.form.mesh == s.mesh &&
                             body.form.meshVersion == s.meshVersion;
  if (!sameTriangles) {
    old = std::move(body.mesh);
    body.mesh = BuildMesh(*s.mesh);
  }
  const Vec3 scale = glm::max(glm::abs(s.scale), Vec3(kMinExtent));
  if (scale == Vec3(1.f)) {
    body.shape.reset();
    body.object->setCollisionShape(body.mesh->bvh.get());
  } else {
    body.shape = std::make_unique<btScaledBvhTriangleMeshShape>(body.mesh->bvh.get(), ToBt(scale));
    body.object->setCollisionShape(body.shape.get());
  }
  return old;
}

btTransform Pose(const ColliderShape& s) { return btTransform(ToBt(s.rotation), ToBt(s.center)); }

struct RayCandidateCallback : btBroadphaseRayCallback {
  RayCandidateCallback(Vec3 from, Vec3 to, FunctionRef<void(void*)> v) : visit(v) {
    btVector3 dir = ToBt(to - from);
    const btScalar length = dir.length();
    if (length > 0.f) dir /= length;
    // As Bullet's own ray test sets these up: inverse direction, its signs, and the length.
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.f;
    }
    m_lambda_max = length;
  }
  bool process(const btBroadphaseProxy* proxy) override {
    visit(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    return true;
  }
  FunctionRef<void(void*)> visit;
};

struct BoxCandidateCallback : btBroadphaseAabbCallback {
  explicit BoxCandidateCallback(FunctionRef<void(void*)> v) : visit(v) {}
  bool process(const btBroadphaseProxy* proxy) override {
    visit(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    return true;
  }
  FunctionRef<void(void*)> visit;
};

// Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms (about 5 MB,
// every block written at start-up to thread its free list, some 3 ms before the first frame);
// the game's worlds keep far fewer pairs in contact, and past the pools Bullet takes blocks from
// the heap as a pair starts to touch.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 1024;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

}  // namespace

struct BulletScene::Impl {
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  std::vector<std::unique_ptr<Body>> bodies;  // by id; empty places are free
  std::vector<int> free;
  std::size_t count = 0;

  Body& At(int id) { return *bodies[static_cast<std::size_t>(id)]; }
  // Bounds come from the shape as the engine sees it, with sharp box corners, not from Bullet's
  // margin-rounded shapes, so that queries and overlap tests never miss a corner the broadphase cut.
  void Fit(Body& b) {
    Vec3 min, max;
    ShapeBounds(b.form, min, max);
    broadphase.setAabb(b.object->getBroadphaseHandle(), ToBt(min - Vec3(kBoundsPad)), ToBt(max + Vec3(kBoundsPad)),
                       &dispatcher);
  }
  const Body& At(int id) const { return *bodies[static_cast<std::size_t>(id)]; }
};

BulletScene::BulletScene() : impl_(std::make_unique<Impl>()) {
  // Bounds are brought up to date one object at a time, only for objects that moved.
  impl_->world.setForceUpdateAllAabbs(false);
}

BulletScene::~BulletScene() {
  for (auto& body : impl_->bodies)
    if (body) impl_->world.removeCollisionObject(body->object.get());
}

int BulletScene::Add(const ColliderShape& shape, void* owner, Filter filter) {
  if (IsEmpty(shape)) return -1;
  int id;
  if (!impl_->free.empty()) {
    id = impl_->free.back();
    impl_->free.pop_back();
  } else {
    id = static_cast<int>(impl_->bodies.size());
    impl_->bodies.emplace_back();
  }
  auto& body = impl_->bodies[static_cast<std::size_t>(id)];
  body = std::make_unique<Body>();
  body->object = std::make_unique<btCollisionObject>();
  Shape(*body, shape);
  body->form = shape;
  body->sensor = filter.sensor;
  btCollisionObject& o = *body->object;
  o.setWorldTransform(Pose(shape));
  o.setUserPointer(owner);
  o.setUserIndex(id);
  // Nothing here is simulated; every object stays awake so that every overlapping pair is tested.
  o.setActivationState(DISABLE_DEACTIVATION);
  impl_->world.addCollisionObject(&o, filter.group, MaskOf(filter.group));
  impl_->Fit(*body);
  ++impl_->count;
  return id;
}

int BulletScene::Update(int id, const ColliderShape& shape, void* owner, Filter filter) {
  if (id < 0) return Add(shape, owner, filter);
  if (IsEmpty(shape)) {
    Remove(id);
    return -1;
  }
  Body& body = impl_->At(id);
  btCollisionObject& o = *body.object;
  o.setWorldTransform(Pose(shape));
  if (!body.form.SameForm(shape)) {
    // The old shape's pairs (and the algorithms made for it) go with the proxy; the new shape is
    // paired afresh.
    std::unique_ptr<btCollisionShape> oldShape = std::move(body.shape);
    std::unique_ptr<MeshData> oldMesh = Shape(body, shape);
    body.form = shape;
    impl_->world.refreshBroadphaseProxy(&o);
  }
  body.form = shape;
  impl_->Fit(body);
  return id;
}

void BulletScene::SetFilter(int id, Filter filter) {
  if (id < 0) return;
  Body& body = impl_->At(id);
  body.sensor = filter.sensor;
  btCollisionObject& o = *body.object;
  btBroadphaseProxy* proxy = o.getBroadphaseHandle();
  if (proxy->m_collisionFilterGroup == filter.group) return;
  proxy->m_collisionFilterGroup = filter.group;
  proxy->m_collisionFilterMask = MaskOf(filter.group);
  impl_->world.refreshBroadphaseProxy(&o);
  impl_->Fit(body);
}

void BulletScene::Remove(int id) {
  if (id < 0) return;
  auto& slot = impl_->bodies[static_cast<std::size_t>(id)];
  impl_->world.removeCollisionObject(slot->object.get());
  slot.reset();
  impl_->free.push_back(id);
  --impl_->count;
}

// Bullet's discrete collision detection, pair by pair: its pass over every object's bounds is left out
// (those were brought up to date as the objects moved), and pairs that only need a yes or no skip the
// contact algorithms, whose penetration depths cost far more than the answer.
void BulletScene::CollectTouches(std::vector<Touch>& out) {
  impl_->world.computeOverlappingPairs();
  btCollisionDispatcher& dispatcher = impl_->dispatcher;
  btBroadphasePairArray& pairs = impl_->broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  btManifoldArray manifolds;
  for (int i = 0; i < pairs.size(); ++i) {
    btBroadphasePair& pair = pairs[i];
    const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const Body& b0 = impl_->At(o0->getUserIndex());
    const Body& b1 = impl_->At(o1->getUserIndex());
    if (b0.sensor || b1.sensor)
      if (const auto overlap = ShapesOverlap(b0.form, b1.form)) {
        if (*overlap) out.push_back(Touch{o0->getUserPointer(), o1->getUserPointer(), 0, {}});
        continue;
      }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, impl_->world.getDispatchInfo());
    if (!pair.m_algorithm) continue;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m) {
      const btPersistentManifold* manifold = manifolds[m];
      Touch t;
      // A manifold keeps points a little apart too (for the next step); only points where the shapes
      // meet or overlap count as touching.
      for (int p = 0; p < manifold->getNumContacts() && t.count < static_cast<int>(t.points.size()); ++p) {
        const btManifoldPoint& cp = manifold->getContactPoint(p);
        if (cp.getDistance() > 0.f) continue;
        t.points[static_cast<std::size_t>(t.count++)] = {ToVec(cp.getPositionWorldOnA()), ToVec(cp.getPositionWorldOnB()),
                                                         ToVec(cp.m_normalWorldOnB), cp.getDistance()};
      }
      if (t.count == 0) continue;
      t.a = manifold->getBody0()->getUserPointer();
      t.b = manifold->getBody1()->getUserPointer();
      out.push_back(t);
    }
  }
}

void BulletScene::RayCandidates(Vec3 from, Vec3 to, FunctionRef<void(void*)> visit) const {
  RayCandidateCallback callback(from, to, visit);
  impl_->broadphase.rayTest(ToBt(from), ToBt(to), callback);
}

void BulletScene::BoxCandidates(Vec3 min, Vec3 max, FunctionRef<void(void*)> visit) const {
  BoxCandidateCallback callback(visit);
  impl_->broadphase.aabbTest(ToBt(min), ToBt(max), callback);
}

std::optional<ShapeRayHit> BulletScene::RaycastMesh(int id, Vec3 origin, Vec3 direction, float maxDistance) const {
  if (id < 0) return std::nullopt;
  const btCollisionObject& o = *impl_->At(id).object;
  const btVector3 from = ToBt(origin), to = ToBt(origin + direction * maxDistance);
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  btTransform fromT, toT;
  fromT.setIdentity();
  toT.setIdentity();
  fromT.setOrigin(from);
  toT.setOrigin(to);
  btCollisionWorld::rayTestSingle(fromT, toT, const_cast<btCollisionObject*>(&o), o.getCollisionShape(),
                                  o.getWorldTransform(), result);
  if (!result.hasHit()) return std::nullopt;
  const float distance = result.m_closestHitFraction * maxDistance;
  return ShapeRayHit{distance, origin + direction * distance, glm::normalize(ToVec(result.m_hitNormalWorld))};
}

bool BulletScene::MeshTouchesSphere(int id, Vec3 center, float radius) const {
  if (id < 0) return false;
  const btCollisionObject& o = *impl_->At(id).object;
  const auto* shape = static_cast<const btConcaveShape*>(o.getCollisionShape());
  struct Near : btTriangleCallback {
    Vec3 p{0.f};
    float r2 = 0.f;
    bool found = false;
    void processTriangle(btVector3* t, int, int) override {
      if (found) return;
      const Vec3 q = ClosestPointOnTriangle(p, ToVec(t[0]), ToVec(t[1]), ToVec(t[2]));
      found = glm::dot(q - p, q - p) <= r2;
    }
  } near;
  // The mesh's triangles are in the object's frame (scaled, not turned), so the sphere goes there.
  near.p = ToVec(o.getWorldTransform().invXform(ToBt(center)));
  near.r2 = radius * radius;
  shape->processAllTriangles(&near, ToBt(near.p - Vec3(radius)), ToBt(near.p + Vec3(radius)));
  return near.found;
}

std::optional<BulletScene::SweepHit> BulletScene::SweepSphere(Vec3 from, Vec3 to, float radius,
                                                              FunctionRef<bool(void*)> accept) const {
  struct Closest : btCollisionWorld::ClosestConvexResultCallback {
    Closest(Vec3 a, Vec3 b, FunctionRef<bool(void*)> f) : ClosestConvexResultCallback(ToBt(a), ToBt(b)), accept(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return accept(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      if (r.m_hitFraction <= btScalar(1e-6)) return m_closestHitFraction;  // started inside
      return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    FunctionRef<bool(void*)> accept;
  } result(from, to, accept);
  const btSphereShape sphere(std::max(radius, kMinExtent));
  btTransform fromT, toT;
  fromT.setIdentity();
  toT.setIdentity();
  fromT.setOrigin(ToBt(from));
  toT.setOrigin(ToBt(to));
  impl_->world.convexSweepTest(&sphere, fromT, toT, result);
  if (!result.hasHit()) return std::nullopt;
  return SweepHit{result.m_hitCollisionObject->getUserPointer(), ToVec(result.m_hitPointWorld),
                  glm::normalize(ToVec(result.m_hitNormalWorld)), result.m_closestHitFraction};
}

btCollisionWorld& BulletScene::world() { return impl_->world; }
std::size_t BulletScene::objectCount() const { return impl_->count; }

}  // namespace engine
