#include "engine/nav/NavWalkable.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavigationService.h"

namespace engine {

NavGeometry NavWalkable::WorldGeometry() const {
  NavGeometry local;
  switch (shape) {
    case NavWalkableShape::Plane:
      local = NavGeometry::Rectangle(center, Vec2{size.x, size.z});
      break;
    case NavWalkableShape::Box:
      local = NavGeometry::Box(center, size);
      break;
    case NavWalkableShape::Mesh:
      // Negative indices cannot be held; they become an index past the end, which the builder
      // reports as bad input naming this mesh's place in the list.
      local.positions = vertices;
      local.indices.reserve(triangles.size());
      for (const int i : triangles)
        local.indices.push_back(i < 0 ? static_cast<std::uint32_t>(vertices.size()) : static_cast<std::uint32_t>(i));
      break;
  }
  return local.Transformed(transform().localToWorldMatrix());
}

// Showing or hiding ground changes the mesh only at the next rebuild; these two tell the service
// about the cases it must not wait for (see NavigationService.h).
void NavWalkable::OnEnable() {
  if (NavigationService* nav = NavigationService::Current()) nav->OnWalkableEnabled(*this);
}

void NavWalkable::OnDestroy() {
  if (NavigationService* nav = NavigationService::Current()) nav->OnWalkableDestroyed(*this);
}

void NavWalkable::RegisterClass(ClassRegistry& registry) {
  EnumRegistry::Global().Register<NavWalkableShape>(
      "NavWalkableShape",
      {{"Plane", NavWalkableShape::Plane}, {"Box", NavWalkableShape::Box}, {"Mesh", NavWalkableShape::Mesh}});
  registry.Register<NavWalkable>("NavWalkable")
      .Fields("shape", &NavWalkable::shape, "center", &NavWalkable::center, "size", &NavWalkable::size)
      .Field("vertices", &NavWalkable::vertices, Range(-1e5, 1e5))
      .Field("triangles", &NavWalkable::triangles);
}

}  // namespace engine
