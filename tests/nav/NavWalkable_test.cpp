// Walkable ground on scene objects: each shape hands the navigation mesh its triangles where its
// object stands, and content sets it up by the field names.

#include "engine/nav/NavWalkable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EngineClassList.h"
#include "engine/assets/Fields.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"

namespace {

using engine::NavWalkableShape;
using engine::Vec3;

struct Bounds {
  // The limits start inside out so that the first point replaces both. Geometry without positions
  // keeps min above max, which cannot match an expected box.
  Vec3 min{1e9f};
  Vec3 max{-1e9f};
};
Bounds BoundsOf(const engine::NavGeometry& g) {
  Bounds b;
  for (const Vec3& p : g.positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-4f)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
      << ", " << expected.z << ")";
}

class NavWalkableTest : public ::testing::Test {
 protected:
  // Each call makes a new object in the same runtime and leaves the component's own fields at
  // their defaults, so a test sets the shape and size it needs afterwards.
  engine::NavWalkable& Walkable(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    engine::Object& o = runtime.CreateObject("Tile");
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(eulerDegrees);
    o.transform().SetLocalScale(scale);
    return o.AddComponent<engine::NavWalkable>();
  }
  engine::Runtime runtime;
};

TEST_F(NavWalkableTest, EachShapeLiesWhereItsObjectStands) {
  struct Case {
    const char* what;
    NavWalkableShape shape;
    Vec3 center, size, position, euler, scale;
    std::size_t triangles;
    Vec3 min, max;
  };
  // The first plane has a size of 9 along y, yet its bounds stay flat at y = 1, because a plane
  // ignores that extent. The quarter turn swaps the extents: 4 along x becomes z from -2 to 2. In
  // the scaled case the centre is scaled too: local x runs from 0 to 2 and becomes 0 to 6. The box
  // is centred half a unit down, so its top lies level with the object.
  const Case cases[] = {
      {"a plane", NavWalkableShape::Plane, {0, 0, 0}, {4, 9, 2}, {10, 1, 0}, {0, 0, 0}, {1, 1, 1}, 2, {8, 1, -1},
       {12, 1, 1}},
      {"a plane turned a quarter about y", NavWalkableShape::Plane, {0, 0, 0}, {4, 0, 2}, {10, 1, 0}, {0, 90, 0},
       {1, 1, 1}, 2, {9, 1, -2}, {11, 1, 2}},
      {"a scaled plane off its centre", NavWalkableShape::Plane, {1, 0, 0}, {2, 0, 2}, {0, 0, 0}, {0, 0, 0},
       {3, 1, 3}, 2, {0, 0, -3}, {6, 0, 3}},
      {"a box", NavWalkableShape::Box, {0, -0.5f, 0}, {4, 1, 4}, {2, 0, 2}, {0, 0, 0}, {1, 1, 1}, 12, {0, -1, 0},
       {4, 0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::NavWalkable& w = Walkable(c.position, c.euler, c.scale);
    w.shape = c.shape;
    w.center = c.center;
    w.size = c.size;
    const engine::NavGeometry g = w.WorldGeometry();
    // The bounds alone would not notice missing or doubled triangles, so the count is checked as
    // well: 2 for a plane and 12 for a box, two on each of its six sides.
    EXPECT_EQ(g.triangleCount(), c.triangles);
    const Bounds b = BoundsOf(g);
    ExpectNear(b.min, c.min);
    ExpectNear(b.max, c.max);
  }
}

TEST_F(NavWalkableTest, MirroredOrMeshGroundStillFacesUpAndIsWalkable) {
  // A negative scale on one axis reverses the winding of the triangles. Unless it is turned back,
  // the ground faces down and the builder finds nothing to walk on.
  engine::NavWalkable& mirrored = Walkable({0, 0, 0}, {0, 0, 0}, {-1, 1, 1});
  mirrored.size = Vec3{6, 0, 6};
  engine::NavWalkable& mesh = Walkable({10, 0, 0}, {0, 0, 0}, {1, 1, 1});
  mesh.shape = NavWalkableShape::Mesh;
  // The corners are ordered so that the normal points up: the edges (0, 0, 6) and (6, 0, 6) have a
  // cross product of (0, 36, 0). Reversing the indices would make this a ceiling.
  mesh.vertices = {{-3, 0, -3}, {-3, 0, 3}, {3, 0, 3}, {3, 0, -3}};
  mesh.triangles = {0, 1, 2, 0, 2, 3};

  for (engine::NavWalkable* w : {&mirrored, &mesh}) {
    const engine::NavGeometry g = w->WorldGeometry();
    // Each geometry is built by itself, so one walkable piece cannot hide a failure of the other.
    const engine::NavBuildResult built = engine::NavMeshBuilder::Build({&g, 1});
    EXPECT_EQ(built.report.status, engine::NavBuildStatus::Built) << built.report.message;
  }
}

TEST_F(NavWalkableTest, ContentSetsTheShapeAndItsSizeByName) {
  // The class has to be registered before ClassOf is asked for it, because the result is
  // dereferenced straight away.
  engine::RegisterEngineClasses(engine::ClassRegistry::Global());
  engine::NavWalkable& w = Walkable({0, 0, 0}, {0, 0, 0}, {1, 1, 1});
  engine::LoadContext ctx("scene.json", nullptr);
  engine::ReadFields(w, *engine::ClassRegistry::Global().ClassOf(w),
                     nlohmann::json::parse(R"({"shape": "Mesh", "center": [0, 1, 0], "size": [3, 1, 3],
                                               "vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]],
                                               "triangles": [0, 1, 2]})"),
                     ctx);
  // The shape is given by its enumerator's name and the vectors as arrays of three numbers. Centre
  // and size are read here even though the shape is a mesh.
  EXPECT_EQ(w.shape, NavWalkableShape::Mesh);
  EXPECT_EQ(w.center, Vec3(0, 1, 0));
  EXPECT_EQ(w.size, Vec3(3, 1, 3));
  EXPECT_EQ(w.vertices.size(), 3u);
  EXPECT_EQ(w.triangles, (std::vector<int>{0, 1, 2}));
}

}  // namespace
