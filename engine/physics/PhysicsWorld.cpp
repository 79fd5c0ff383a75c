#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr float kFar = 1e4f;  // world units: how far "infinite" queries reach

std::vector<std::pair<const Runtime*, PhysicsWorld*>>& Worlds() {
  static std::vector<std::pair<const Runtime*, PhysicsWorld*>> worlds;
  return worlds;
}

enum class Phase { Enter, Stay, Exit };

// What the world keeps for one collider while it is in the world. Records outlive their colliders a
// little (until the end of the physics step): contacts and pending reports point at them, and read a
// null collider once it has left.
struct Entry {
  Collider* collider = nullptr;
  std::uint64_t serial = 0;
  int id = -1;           // its Bullet object; -1 while it has none (an empty mesh)
  std::size_t slot = 0;  // its place among the live records
  Mat4 matrix{0.f};      // the transform and fields its shape was built from
  ShapeFields fields;
  ColliderShape shape;
  BulletScene::Group group = BulletScene::kStaticSolid;
  Rigidbody* body = nullptr;  // attached body, as of bodyGeneration and parent
  std::uint64_t bodyGeneration = 0;
  const Object* parent = nullptr;
  int openContacts = 0;
  bool queued = false;      // waits in the list of records to bring up to date
  bool inBodyList = false;  // in the list of records with a body
};

struct Contact {
  enum class State : std::uint8_t { Enter, Stay, Exit, Closed };
  Entry* a = nullptr;  // the collider made first
  Entry* b = nullptr;
  bool trigger = false;
  State state = State::Enter;
  bool entered = false;  // its enter has been sent
  int count = 0;         // touching points, as a sees them (onA on a, normal from b toward a)
  std::array<BulletScene::RawPoint, 4> points{};
};

auto Key(const Contact& c) { return std::make_tuple(c.a->serial, c.b->serial, c.trigger); }
bool KeyLess(const Contact& x, const Contact& y) { return Key(x) < Key(y); }

// An exit owed to the other side of a destroyed collider, sent from its destruction call.
struct OwedExit {
  Collider* destroyed;
  Entry* other;
  bool trigger;
};

BulletScene::Filter FilterOf(const Entry& e) { return {e.group, e.fields.isTrigger}; }

Vec3 BodyVelocity(const Collider& c) {
  const Rigidbody* body = c.attachedRigidbody();
  return body ? body->velocity() : Vec3(0.f);
}

}  // namespace

struct PhysicsWorld::Impl {
  explicit Impl(Runtime& r) : runtime(r) {}

  Runtime& runtime;
  BulletScene bullet;
  std::vector<std::unique_ptr<Entry>> live;
  std::vector<std::unique_ptr<Entry>> retired;
  std::vector<Contact> open;  // by key; closed ones wait for the end of the step to go
  std::vector<OwedExit> owed;
  std::vector<Rigidbody*> bodies;
  std::vector<Ref<Rigidbody>> moves;
  std::uint64_t bodyGeneration = 1;
  std::uint64_t syncedGeneration = 0;  // the body generation the last full refresh saw
  std::vector<Entry*> queuedEntries;   // moved or joined since the last step
  std::vector<Entry*> bodyEntries;     // records with a body: brought up to date every step
  bool bodyListStale = false;
  // Reused every step.
  std::vector<BulletScene::Touch> touches;
  std::vector<Contact> current;
  std::vector<Contact> merged;

  struct Refreshed {
    bool moved = false;
    bool refiltered = false;  // its group or its being a trigger changed
  };
  Refreshed Refresh(Entry& e);
  void Queue(Entry& e);
  void SyncEntry(Entry& e);
  void RebuildBodyList();
  void Close(Contact& c);
  void FindContacts();
  void Dispatch();
  void SendPair(Contact& c, Phase phase);
  void Deliver(Collider& self, Collider& other, Phase phase, bool trigger, const Contact* contact, bool selfIsA);
  void Retire(Entry& e);
  bool Accepts(const Entry* e, LayerMask mask, QueryTriggerInteraction triggers, bool hitTriggers) const;
};

// --- keeping the world in step with the colliders ---------------------------------------------

// Cheap when nothing changed: the transform's cached matrix and a few fields are compared; the shape
// is rebuilt only when one of them differs. The attached body is looked up again only when a body
// came or went somewhere, or the collider's object moved to another parent.
PhysicsWorld::Impl::Refreshed PhysicsWorld::Impl::Refresh(Entry& e) {
  Refreshed r;
  Collider& c = *e.collider;
  const Mat4& m = c.transform().localToWorldMatrix();
  ShapeFields f;
  c.ReadShapeFields(f);
  const bool wasTrigger = e.fields.isTrigger;
  if (m != e.matrix || !(f == e.fields)) {
    e.matrix = m;
    e.fields = f;
    c.BuildShape(e.shape);
    r.moved = true;
  }
  const Object* parent = c.object().parent();
  if (e.bodyGeneration != bodyGeneration || e.parent != parent) {
    e.body = c.attachedRigidbody();
    e.bodyGeneration = bodyGeneration;
    e.parent = parent;
  }
  const BulletScene::Group group = e.body            ? BulletScene::kBody
                                   : e.fields.isTrigger ? BulletScene::kStaticTrigger
                                                        : BulletScene::kStaticSolid;
  r.refiltered = group != e.group || wasTrigger != e.fields.isTrigger;
  e.group = group;
  return r;
}

PhysicsWorld::PhysicsWorld(Runtime& runtime) : impl_(std::make_unique<Impl>(runtime)) {
  runtime.AddService(*this);
  runtime.AddMoveListener(*this);
  Worlds().emplace_back(&runtime, this);
  for (Scene* scene : {&runtime.persistentScene(), &runtime.activeScene()})
    scene->ForEachObject([&](Object& o) {
      if (!o.activeInHierarchy()) return;
      for (const auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* collider = dynamic_cast<Collider*>(c.get())) Add(*collider);
        if (auto* body = dynamic_cast<Rigidbody*>(c.get())) AddBody(*body);
      }
    });
}

// Colliders and bodies are let go without reports: the world is going, not they.
PhysicsWorld::~PhysicsWorld() {
  for (auto& e : impl_->live) {
    e->collider->world_ = nullptr;
    e->collider->entry_ = nullptr;
  }
  for (const OwedExit& o : impl_->owed) o.destroyed->pendingExits_ = nullptr;
  for (Rigidbody* body : impl_->bodies) body->world_ = nullptr;
  for (auto& ref : impl_->moves)
    if (Rigidbody* body = ref.get()) body->moveQueued_ = false;
  impl_->runtime.RemoveService(*this);
  impl_->runtime.RemoveMoveListener(*this);
  std::erase_if(Worlds(), [&](const auto& w) { return w.second == this; });
}

PhysicsWorld* PhysicsWorld::Of(const Runtime& runtime) {
  for (const auto& [r, w] : Worlds())
    if (r == &runtime) return w;
  return nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
  const Runtime* runtime = Runtime::Current();
  return runtime ? Of(*runtime) : nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.world_) return;
  auto e = std::make_unique<Entry>();
  e->collider = &collider;
  e->serial = collider.serial_;
  impl_->Refresh(*e);
  e->id = impl_->bullet.Add(e->shape, e.get(), FilterOf(*e));
  e->slot = impl_->live.size();
  collider.world_ = this;
  collider.entry_ = e.get();
  collider.transform().ReportMoves();
  // Read again at the next step: fields set right after the collider was added count.
  impl_->Queue(*e);
  impl_->live.push_back(std::move(e));
}

void PhysicsWorld::Impl::Queue(Entry& e) {
  if (e.queued) return;
  e.queued = true;
  queuedEntries.push_back(&e);
}

void PhysicsWorld::Queue(Collider& collider) {
  if (collider.world_ == this) impl_->Queue(*static_cast<Entry*>(collider.entry_));
}

void PhysicsWorld::ObjectMoved(Object& object) {
  for (const auto& c : object.components())
    if (auto* collider = ComponentCast<Collider>(c.get())) Queue(*collider);
}

void PhysicsWorld::Impl::Retire(Entry& e) {
  if (e.queued) std::erase(queuedEntries, &e);
  if (e.inBodyList) std::erase(bodyEntries, &e);
  e.queued = e.inBodyList = false;
  bullet.Remove(e.id);
  e.id = -1;
  e.collider = nullptr;
  const std::size_t slot = e.slot;
  retired.push_back(std::move(live[slot]));
  if (slot + 1 != live.size()) {
    live[slot] = std::move(live.back());
    live[slot]->slot = slot;
  }
  live.pop_back();
}

void PhysicsWorld::Impl::Close(Contact& c) {
  c.state = Contact::State::Closed;
  --c.a->openContacts;
  --c.b->openContacts;
}

// The contacts of a leaving collider end here, while it still exists. Its reports go out at once
// (disabled, deactivated) or from its destruction call (destroyed), after every collider of a
// destroyed tree has left, so that no exit reaches an object that is going too.
void PhysicsWorld::Remove(Collider& collider, bool destroyed) {
  auto* e = static_cast<Entry*>(collider.entry_);
  collider.world_ = nullptr;
  collider.entry_ = nullptr;
  struct Ending {
    Entry* other;
    bool trigger;
    bool selfIsA;
  };
  std::vector<Ending> endings;
  if (e->openContacts > 0)
    for (Contact& c : impl_->open) {
      if (c.state == Contact::State::Closed || (c.a != e && c.b != e)) continue;
      const bool entered = c.entered;
      impl_->Close(c);
      if (entered) endings.push_back({c.a == e ? c.b : c.a, c.trigger, c.a == e});
    }
  impl_->Retire(*e);
  if (destroyed) {
    for (const Ending& end : endings) impl_->owed.push_back({&collider, end.other, end.trigger});
    if (!endings.empty()) collider.pendingExits_ = this;
    return;
  }
  for (const Ending& end : endings) {
    if (!end.other->collider) continue;
    if (end.selfIsA) {
      impl_->Deliver(collider, *end.other->collider, Phase::Exit, end.trigger, nullptr, true);
      if (end.other->collider) impl_->Deliver(*end.other->collider, collider, Phase::Exit, end.trigger, nullptr, false);
    } else {
      impl_->Deliver(*end.other->collider, collider, Phase::Exit, end.trigger, nullptr, true);
      impl_->Deliver(collider, *end.other->collider, Phase::Exit, end.trigger, nullptr, false);
    }
  }
}

void PhysicsWorld::SendExits(Collider& destroyed) {
  destroyed.pendingExits_ = nullptr;
  std::vector<OwedExit> mine;
  std::erase_if(impl_->owed, [&](const OwedExit& o) {
    if (o.destroyed != &destroyed) return false;
    mine.push_back(o);
    return true;
  });
  for (const OwedExit& o : mine)
    if (o.other->collider) impl_->Deliver(*o.other->collider, destroyed, Phase::Exit, o.trigger, nullptr, true);
}

void PhysicsWorld::DropExits(Collider& destroyed) {
  std::erase_if(impl_->owed, [&](const OwedExit& o) { return o.destroyed == &destroyed; });
}

// A collider freed without its lifecycle calls: it leaves quietly.
void PhysicsWorld::Detach(Collider& collider) {
  auto* e = static_cast<Entry*>(collider.entry_);
  collider.world_ = nullptr;
  collider.entry_ = nullptr;
  for (Contact& c : impl_->open)
    if (c.state != Contact::State::Closed && (c.a == e || c.b == e)) impl_->Close(c);
  std::erase_if(impl_->owed, [&](const OwedExit& o) { return o.other == e; });
  impl_->Retire(*e);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  if (body.world_) return;
  body.world_ = this;
  body.lastPosition_ = body.position();
  body.velocity_ = Vec3(0.f);
  impl_->bodies.push_back(&body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  body.world_ = nullptr;
  body.velocity_ = Vec3(0.f);
  std::erase(impl_->bodies, &body);
}

void PhysicsWorld::QueueMove(Rigidbody& body) {
  if (body.moveQueued_) return;
  body.moveQueued_ = true;
  impl_->moves.emplace_back(&body);
}

void PhysicsWorld::BodiesChanged() { ++impl_->bodyGeneration; }

void PhysicsWorld::Impl::SyncEntry(Entry& e) {
  const Refreshed r = Refresh(e);
  if (r.moved) e.id = bullet.Update(e.id, e.shape, &e, FilterOf(e));
  if (r.refiltered) bullet.SetFilter(e.id, FilterOf(e));
  if ((e.body != nullptr) != e.inBodyList) bodyListStale = true;
}

void PhysicsWorld::Impl::RebuildBodyList() {
  for (Entry* e : bodyEntries) e->inBodyList = false;
  bodyEntries.clear();
  for (auto& e : live)
    if (e->body) {
      e->inBodyList = true;
      bodyEntries.push_back(e.get());
    }
  bodyListStale = false;
}

// Records are brought up to date in the order of the live list, as a pass over all of them would,
// so that Bullet sees the same calls in the same order.
void PhysicsWorld::SyncTransforms() {
  Impl& w = *impl_;
  if (w.syncedGeneration != w.bodyGeneration) {
    // A body came or went: any collider may have gained or lost one.
    for (auto& e : w.live) w.SyncEntry(*e);
    w.syncedGeneration = w.bodyGeneration;
  } else {
    for (Entry* e : w.bodyEntries) w.Queue(*e);
    std::vector<Entry*>& work = w.queuedEntries;
    std::sort(work.begin(), work.end(), [](const Entry* a, const Entry* b) { return a->slot < b->slot; });
    for (std::size_t i = 0; i < work.size(); ++i) {
      work[i]->queued = false;
      w.SyncEntry(*work[i]);
    }
  }
  for (Entry* e : w.queuedEntries) e->queued = false;
  w.queuedEntries.clear();
  if (w.bodyListStale) w.RebuildBodyList();
}

// --- a physics step ----------------------------------------------------------------------------

void PhysicsWorld::PhysicsStep(float dt) {
  std::vector<Ref<Rigidbody>> moves;
  moves.swap(impl_->moves);
  for (auto& ref : moves)
    if (Rigidbody* body = ref.get()) body->ApplyMoves();
  if (dt > 0.f)
    for (Rigidbody* body : impl_->bodies) {
      if (body->useGravity && !body->isKinematic) {
        body->fallSpeed_ += Rigidbody::kGravity * dt;
        body->transform().Translate(Vec3{0.f, -body->fallSpeed_ * dt, 0.f});
      } else {
        body->fallSpeed_ = 0.f;
      }
      const Vec3 p = body->position();
      body->velocity_ = (p - body->lastPosition_) / dt;
      body->lastPosition_ = p;
    }
  SyncTransforms();
  impl_->FindContacts();
  impl_->Dispatch();
  if (impl_->owed.empty()) impl_->retired.clear();
}

// The touching pairs of this step, as contacts in key order, merged with those open before: a pair in
// both stays, a new one enters, an old one missing now exits.
void PhysicsWorld::Impl::FindContacts() {
  touches.clear();
  bullet.CollectTouches(touches);
  current.clear();
  for (const BulletScene::Touch& t : touches) {
    auto* x = static_cast<Entry*>(t.a);
    auto* y = static_cast<Entry*>(t.b);
    if (!x->collider || !y->collider) continue;
    const bool trigger = x->fields.isTrigger || y->fields.isTrigger;
    if (!x->body && !y->body) continue;
    const bool swap = y->serial < x->serial;
    Contact c;
    c.a = swap ? y : x;
    c.b = swap ? x : y;
    c.trigger = trigger;
    c.count = t.count;
    for (int i = 0; i < t.count; ++i) {
      BulletScene::RawPoint p = t.points[static_cast<std::size_t>(i)];
      if (swap) {
        std::swap(p.onA, p.onB);
        p.normalOnB = -p.normalOnB;
      }
      c.points[static_cast<std::size_t>(i)] = p;
    }
    current.push_back(c);
  }
  std::sort(current.begin(), current.end(), KeyLess);
  // A pair may come in more than one piece (manifold); its points are pooled.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < current.size(); ++i) {
    if (kept > 0 && Key(current[kept - 1]) == Key(current[i])) {
      Contact& into = current[kept - 1];
      for (int p = 0; p < current[i].count && into.count < static_cast<int>(into.points.size()); ++p)
        into.points[static_cast<std::size_t>(into.count++)] = current[i].points[static_cast<std::size_t>(p)];
      continue;
    }
    current[kept++] = current[i];
  }
  current.resize(kept);

  merged.clear();
  std::size_t i = 0, j = 0;
  while (i < open.size() || j < current.size()) {
    if (i < open.size() && open[i].state == Contact::State::Closed) {
      ++i;
      continue;
    }
    if (j == current.size() || (i < open.size() && KeyLess(open[i], current[j]))) {
      merged.push_back(open[i++]);
      merged.back().state = Contact::State::Exit;
    } else if (i == open.size() || KeyLess(current[j], open[i])) {
      merged.push_back(current[j++]);
      Contact& c = merged.back();
      c.state = Contact::State::Enter;
      c.entered = false;
      ++c.a->openContacts;
      ++c.b->openContacts;
    } else {
      merged.push_back(current[j++]);
      merged.back().state = Contact::State::Stay;
      merged.back().entered = open[i++].entered;
    }
  }
  open.swap(merged);
}

// Reports go out in three passes over the contacts (exits, enters, stays). Handlers may disable,
// deactivate or destroy colliders as they run: a leaving collider closes its contacts (and sends
// their exits itself), and every pass skips contacts closed by then. Nothing is added to or removed
// from the list until the passes are done, so places in it stay put.
void PhysicsWorld::Impl::Dispatch() {
  using State = Contact::State;
  for (std::size_t i = 0; i < open.size(); ++i)
    if (open[i].state == State::Exit) {
      Close(open[i]);
      SendPair(open[i], Phase::Exit);
    }
  for (std::size_t i = 0; i < open.size(); ++i)
    if (open[i].state == State::Enter) {
      open[i].entered = true;
      SendPair(open[i], Phase::Enter);
    }
  for (std::size_t i = 0; i < open.size(); ++i)
    if (open[i].state == State::Stay) SendPair(open[i], Phase::Stay);
  for (Contact& c : open)
    if (c.state == State::Enter) c.state = State::Stay;
  std::erase_if(open, [](const Contact& c) { return c.state == State::Closed; });
}

void PhysicsWorld::Impl::SendPair(Contact& c, Phase phase) {
  const bool exit = phase == Phase::Exit;
  if (!c.a->collider || !c.b->collider || (!exit && c.state == Contact::State::Closed)) return;
  Deliver(*c.a->collider, *c.b->collider, phase, c.trigger, &c, true);
  if (!c.a->collider || !c.b->collider || (!exit && c.state == Contact::State::Closed)) return;
  Deliver(*c.b->collider, *c.a->collider, phase, c.trigger, &c, false);
}

// Calls every created component of self's object, while the object stays active, both colliders
// exist and (for enter and stay) the contact is still open. Handlers can add components (they are
// called too) or free objects outright, so the list is walked by index and the colliders are held
// by reference.
void PhysicsWorld::Impl::Deliver(Collider& self, Collider& other, Phase phase, bool trigger, const Contact* contact,
                                 bool selfIsA) {
  Object& o = self.object();
  if (!o.activeInHierarchy()) return;
  Collision collision;
  if (!trigger) {
    collision.collider = &other;
    collision.thisCollider = &self;
    collision.relativeVelocity = BodyVelocity(self) - BodyVelocity(other);
    if (contact && phase != Phase::Exit) {
      collision.contactCount = contact->count;
      for (int i = 0; i < contact->count; ++i) {
        const BulletScene::RawPoint& p = contact->points[static_cast<std::size_t>(i)];
        collision.points[static_cast<std::size_t>(i)] = {(p.onA + p.onB) * 0.5f, selfIsA ? p.normalOnB : -p.normalOnB,
                                                         p.distance};
      }
    }
  }
  const Ref<Collider> selfRef(&self), otherRef(&other);
  const bool needsOpen = contact && phase != Phase::Exit;
  for (std::size_t i = 0;; ++i) {
    if (!selfRef || !otherRef || !o.activeInHierarchy() || i >= o.components().size()) return;
    if (needsOpen && contact->state == Contact::State::Closed) return;
    Component& c = *o.components()[i];
    if (!c.awoken()) continue;
    switch (phase) {
      case Phase::Enter: trigger ? c.OnTriggerEnter(other) : c.OnCollisionEnter(collision); break;
      case Phase::Stay: trigger ? c.OnTriggerStay(other) : c.OnCollisionStay(collision); break;
      case Phase::Exit: trigger ? c.OnTriggerExit(other) : c.OnCollisionExit(collision); break;
    }
  }
}

// --- queries -----------------------------------------------------------------------------------

bool PhysicsWorld::Impl::Accepts(const Entry* e, LayerMask mask, QueryTriggerInteraction triggers,
                                 bool hitTriggers) const {
  const Collider* c = e->collider;
  if (!c || !mask.Contains(c->object().layer())) return false;
  if (!c->isTrigger) return true;
  return triggers == QueryTriggerInteraction::Collide || (triggers == QueryTriggerInteraction::UseGlobal && hitTriggers);
}

namespace {
struct Ray {
  Vec3 origin{0.f}, direction{0.f};
  float reach = 0.f;
  bool valid = false;
};
Ray MakeRay(Vec3 origin, Vec3 direction, float maxDistance) {
  const float length = glm::length(direction);
  if (!(length > 1e-9f) || !(maxDistance >= 0.f)) return {};
  return {origin, direction / length, std::min(maxDistance, kFar), true};
}
}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask,
                                                 QueryTriggerInteraction triggers) const {
  std::vector<RaycastHit> hits;
  const Ray ray = MakeRay(origin, direction, maxDistance);
  if (!ray.valid) return hits;
  impl_->bullet.RayCandidates(ray.origin, ray.origin + ray.direction * ray.reach, [&](void* owner) {
    const auto* e = static_cast<const Entry*>(owner);
    if (!impl_->Accepts(e, layerMask, triggers, queriesHitTriggers)) return;
    const auto hit = e->shape.kind == ShapeKind::Mesh ? impl_->bullet.RaycastMesh(e->id, ray.origin, ray.direction, ray.reach)
                                                      : RaycastShape(e->shape, ray.origin, ray.direction, ray.reach);
    if (hit) hits.push_back({e->collider, hit->point, hit->normal, hit->distance});
  });
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
    return x.distance != y.distance ? x.distance < y.distance : x.collider->creationSerial() < y.collider->creationSerial();
  });
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask,
                                                QueryTriggerInteraction triggers) const {
  const Ray ray = MakeRay(origin, direction, maxDistance);
  if (!ray.valid) return std::nullopt;
  std::optional<RaycastHit> best;
  float reach = ray.reach;
  impl_->bullet.RayCandidates(ray.origin, ray.origin + ray.direction * ray.reach, [&](void* owner) {
    const auto* e = static_cast<const Entry*>(owner);
    if (!impl_->Accepts(e, layerMask, triggers, queriesHitTriggers)) return;
    const auto hit = e->shape.kind == ShapeKind::Mesh ? impl_->bullet.RaycastMesh(e->id, ray.origin, ray.direction, reach)
                                                      : RaycastShape(e->shape, ray.origin, ray.direction, reach);
    if (!hit) return;
    // Equal distances go to the collider made first, whatever order the broadphase visits them in.
    if (best && (hit->distance > best->distance ||
                 (hit->distance == best->distance && e->serial > best->collider->creationSerial())))
      return;
    best = RaycastHit{e->collider, hit->point, hit->normal, hit->distance};
    reach = hit->distance;
  });
  return best;
}

std::size_t PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results,
                                        LayerMask layerMask, QueryTriggerInteraction triggers) const {
  results.clear();
  if (!(radius >= 0.f)) return 0;
  const float r2 = radius * radius;
  impl_->bullet.BoxCandidates(center - Vec3(radius), center + Vec3(radius), [&](void* owner) {
    const auto* e = static_cast<const Entry*>(owner);
    if (!impl_->Accepts(e, layerMask, triggers, queriesHitTriggers)) return;
    bool touches;
    if (e->shape.kind == ShapeKind::Mesh) {
      touches = impl_->bullet.MeshTouchesSphere(e->id, center, radius);
    } else {
      const Vec3 q = ClosestPointOnShape(e->shape, center);
      touches = glm::dot(q - center, q - center) <= r2;
    }
    if (touches) results.push_back(e->collider);
  });
  std::sort(results.begin(), results.end(),
            [](const Collider* x, const Collider* y) { return x->creationSerial() < y->creationSerial(); });
  return results.size();
}

bool PhysicsWorld::CheckSphere(Vec3 center, float radius, LayerMask layerMask, QueryTriggerInteraction triggers) const {
  std::vector<Collider*> found;
  return OverlapSphere(center, radius, found, layerMask, triggers) > 0;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                   LayerMask layerMask, QueryTriggerInteraction triggers) const {
  const Ray ray = MakeRay(origin, direction, maxDistance);
  if (!ray.valid || !(radius >= 0.f)) return std::nullopt;
  const auto hit = impl_->bullet.SweepSphere(ray.origin, ray.origin + ray.direction * ray.reach, radius, [&](void* owner) {
    return impl_->Accepts(static_cast<const Entry*>(owner), layerMask, triggers, queriesHitTriggers);
  });
  if (!hit) return std::nullopt;
  return RaycastHit{static_cast<const Entry*>(hit->owner)->collider, hit->point, hit->normal, hit->fraction * ray.reach};
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->live.size(); }

std::size_t PhysicsWorld::contactCount() const {
  return static_cast<std::size_t>(std::count_if(impl_->open.begin(), impl_->open.end(),
                                                [](const Contact& c) { return c.state != Contact::State::Closed; }));
}

btCollisionWorld& PhysicsWorld::bulletWorld() { return impl_->bullet.world(); }

}  // namespace engine
