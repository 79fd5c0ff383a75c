#pragma once
// Base of every collider: a shape on its object, solid or a trigger, enabled with the component. Its
// tag and layer are its object's. While enabled on an active object it is in its runtime's
// collision world (PhysicsWorld.h says how contacts are found and reported).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderShape;
struct ShapeFields;
enum class ShapeKind : std::uint8_t;

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center{0.f};  // offset of the shape from the object's origin, in the object's local space

  Collider();
  ~Collider() override;

  const std::string& tag() const { return object().tag(); }
  bool CompareTag(std::string_view tag) const { return object().CompareTag(tag); }
  int layer() const { return object().layer(); }
  Object& gameObject() const { return object(); }

  // The Rigidbody on this object or its nearest parent that has one, or nullptr.
  Rigidbody* attachedRigidbody() const;
  // World bounds of the shape where the transform is now.
  Bounds bounds() const;
  // The point of the collider nearest to point (world): point itself inside a solid shape, the nearest
  // surface point of a mesh.
  Vec3 ClosestPoint(Vec3 point) const;
  // A ray cast against this collider alone (unit or not direction; world units).
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

  // A component on this collider's object, or on it or its parents (the carrier behind a "Catcher").
  template <class T>
  T* GetComponent() const {
    return object().GetComponent<T>();
  }
  template <class T>
  T* GetComponentInParent() const {
    return object().GetComponentInParent<T>();
  }

  // Tells the collision world that the shape fields changed, so that it reads them at the next step
  // even if the collider has not moved (a collider with a body is read every step anyway).
  void ShapeChanged();

  // Creation order of colliders: the stable key of contact and query order.
  std::uint64_t creationSerial() const { return serial_; }
  // True while the collider is in a collision world (enabled, its object active, a world exists).
  bool inWorld() const { return world_ != nullptr; }

  // The world shape where the transform is now, and the fields it depends on (for the world).
  virtual void BuildShape(ColliderShape& out) const = 0;
  virtual void ReadShapeFields(ShapeFields& out) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Starts a shape of that kind at center, turned with the object.
  void PlaceShape(ColliderShape& out, ShapeKind kind) const;

 private:
  friend class PhysicsWorld;
  std::uint64_t serial_;
  PhysicsWorld* world_ = nullptr;         // the world this collider is in
  void* entry_ = nullptr;                 // its record there
  PhysicsWorld* pendingExits_ = nullptr;  // a world holding exits to send when this collider is destroyed

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
