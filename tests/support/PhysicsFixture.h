#pragma once
// A runtime with a collision world, stepped one physics step (0.02 s) per frame; helpers that put
// colliders in it; a component that logs the contacts its object receives ("Self enter Other") into a
// log shared by all, with an optional action run after each; and one that moves its body each step.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace testsupport {

using ContactLog = std::vector<std::string>;

class ContactRecorder : public engine::Component {
 public:
  explicit ContactRecorder(ContactLog& log) : log_(&log) {}

  // Runs after each report is logged, with the report's word ("enter", "collision stay", ...).
  std::function<void(const std::string& what, engine::Collider& other)> then;
  std::vector<engine::Collision> collisions;  // every collision report received, in order

  void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
  void OnTriggerStay(engine::Collider& other) override { Note("stay", other); }
  void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(const engine::Collision& c) override { NoteCollision("collision enter", c); }
  void OnCollisionStay(const engine::Collision& c) override { NoteCollision("collision stay", c); }
  void OnCollisionExit(const engine::Collision& c) override { NoteCollision("collision exit", c); }

 private:
  void Note(const std::string& what, engine::Collider& other) {
    log_->push_back(name() + " " + what + " " + other.name());
    if (then) then(what, other);
  }
  void NoteCollision(const std::string& what, const engine::Collision& c) {
    collisions.push_back(c);
    Note(what, *c.collider);
  }
  ContactLog* log_;
};

// Moves its body by `step` world units every physics step, through MovePosition.
class StepMover : public engine::Component {
 public:
  engine::Vec3 step{0.f};
  void FixedUpdate() override {
    engine::Rigidbody* body = object().GetComponent<engine::Rigidbody>();
    body->MovePosition(body->position() + step);
  }
};

class PhysicsFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = engine::Time::kFixedDeltaTime;  // one frame is one physics step

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) runtime.Tick(kStep);
  }
  // Takes the log so far, leaving it empty.
  ContactLog Take() { return std::exchange(log, {}); }

  engine::Object& Place(std::string name, engine::Vec3 position, int layer = 0) {
    engine::Object& o = runtime.CreateObject(std::move(name));
    o.transform().SetPosition(position);
    o.SetLayer(layer);
    return o;
  }
  // Colliders join the world with their fields set (a batch holds their enable until then).
  engine::BoxCollider& Box(std::string name, engine::Vec3 position, engine::Vec3 size, bool trigger = false) {
    engine::Runtime::Batch batch(runtime);
    auto& c = Place(std::move(name), position).AddComponent<engine::BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return c;
  }
  engine::SphereCollider& Sphere(std::string name, engine::Vec3 position, float radius, bool trigger = false) {
    engine::Runtime::Batch batch(runtime);
    auto& c = Place(std::move(name), position).AddComponent<engine::SphereCollider>();
    c.radius = radius;
    c.isTrigger = trigger;
    return c;
  }
  // A kinematic body with a sphere collider that logs its contacts.
  engine::Object& Body(std::string name, engine::Vec3 position, float radius = 0.5f, bool trigger = false) {
    engine::Object& o = Sphere(std::move(name), position, radius, trigger).object();
    o.AddComponent<engine::Rigidbody>().isKinematic = true;
    Record(o);
    return o;
  }
  ContactRecorder& Record(engine::Object& o) { return o.AddComponent<ContactRecorder>(log); }

  ContactLog log;  // outlives the runtime, whose teardown may still report
  engine::Runtime runtime;
  engine::PhysicsWorld world{runtime};
};

}  // namespace testsupport
