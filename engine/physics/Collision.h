#pragma once
// A contact between two solid colliders as one of them sees it: the other collider, the contact
// points with their normals and the relative velocity.

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vec3 point{0.f};         // world position, midway between the two surfaces
  Vec3 normal{0.f};        // unit normal pointing from the other collider toward this one
  float separation = 0.f;  // world units; negative while the shapes overlap
};

struct Collision {
  static constexpr int kMaxContacts = 4;

  Collider* collider = nullptr;      // the other collider
  Collider* thisCollider = nullptr;  // the collider this report is for
  Vec3 relativeVelocity{0.f};        // this collider's body velocity minus the other's (world units per second)
  int contactCount = 0;              // none on exit
  std::array<ContactPoint, kMaxContacts> points{};

  std::span<const ContactPoint> contacts() const { return {points.data(), static_cast<std::size_t>(contactCount)}; }
  const ContactPoint& GetContact(int index) const { return points.at(static_cast<std::size_t>(index)); }
  // The other collider's object, transform and attached body (nullptr when it has none).
  Object& gameObject() const;
  Transform& transform() const;
  Rigidbody* rigidbody() const;
};

}  // namespace engine
