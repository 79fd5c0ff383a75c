/*
 * Describes the collider and body components to a class registry, tying each name to a base and to
 * member pointers. The names are plain strings, so renaming a C++ member does not change the name
 * it is registered under.
 */
#include "engine/physics/PhysicsClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsClasses(ClassRegistry& r) {
  // The enumerations go into the global registry, not into r, so a call with another class
  // registry registers them there again.
  EnumRegistry& enums = EnumRegistry::Global();
  enums.Register<CapsuleDirection>(
      "CapsuleDirection", {{"X", CapsuleDirection::X}, {"Y", CapsuleDirection::Y}, {"Z", CapsuleDirection::Z}});
  enums.Register<GroundShape>("GroundShape", {{"None", GroundShape::None},
                                              {"Plane", GroundShape::Plane},
                                              {"Box", GroundShape::Box},
                                              {"Grid", GroundShape::Grid}});

  // The base first, so that the shapes inherit its fields.
  r.Register<Collider>("Collider").Base<Component>().Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
  // Only size is listed, as isTrigger and center come from the Collider base.
  r.Register<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
  r.Register<SphereCollider>("SphereCollider").Base<Collider>().Field("radius", &SphereCollider::radius);
  r.Register<CapsuleCollider>("CapsuleCollider")
      .Base<Collider>()
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
  r.Register<MeshCollider>("MeshCollider")
      .Base<Collider>()
      .Field("ground", &MeshCollider::ground)
      .Field("size", &MeshCollider::size)
      .Field("cells", &MeshCollider::cells)
      .Field("heights", &MeshCollider::heights)
      .Field("vertices", &MeshCollider::vertices)
      .Field("triangles", &MeshCollider::triangles)
      .Field("walkable", &MeshCollider::walkable)
      .Operation("RefreshMesh", &MeshCollider::RefreshMesh);
  // Built on Component, so it takes none of Collider's fields. The two flags work together: a
  // physics step applies gravity only with useGravity set and isKinematic clear, and otherwise
  // resets the fall speed to zero.
  r.Register<Rigidbody>("Rigidbody")
      .Base<Component>()
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("useGravity", &Rigidbody::useGravity);
}

}  // namespace engine
