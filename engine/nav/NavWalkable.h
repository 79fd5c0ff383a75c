#pragma once
// Marks its object as walkable ground for the navigation mesh: a plane, a box or a mesh of
// triangles, in the object's local space (local units, taken to the world by its transform).

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavGeometry.h"

namespace engine {

enum class NavWalkableShape {
  Plane,  // a flat rectangle of size.x by size.z on the local y = 0 plane
  Box,    // a box of full extents size; its top is the walkable part, its sides block
  Mesh,   // the triangles given in vertices and triangles
};

class NavWalkable : public Component {
 public:
  NavWalkableShape shape = NavWalkableShape::Plane;
  Vec3 center{0.f};         // local offset of the plane or box, local units
  Vec3 size{1.f, 1.f, 1.f};  // full extents of the plane (x, z) or box, local units
  std::vector<Vec3> vertices;  // Mesh: local positions
  std::vector<int> triangles;  // Mesh: three indices into vertices per triangle

  // The ground as it stands now, in world space.
  NavGeometry WorldGeometry() const;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class NavigationService;
  std::uint64_t builtInto_ = 0;  // the navigation build that last took this ground in (0: none)

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
