// Colliders on their own: closest points and bounds of each shape, and copies of templates made from
// content fields.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsClassList.h"
#include "support/PhysicsFixture.h"

namespace engine {
namespace {

using testsupport::PhysicsFixture;

// One row of the table below: how to make the collider, a point to query, and the closest point
// and bounds expected in world space.
struct ShapeCase {
  std::string name;
  std::function<Collider&(Object&)> make;  // on an object at (0, 0, 0), turned 90° about y, scaled 2 along x
  Vec3 point;
  Vec3 closest;
  Vec3 boundsMin, boundsMax;
};

// Joins the physics world of the fixture with the table's parameter, so each row runs as a
// separate test in a fresh fixture.
class ColliderShapes : public PhysicsFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderShapes, ClosestPointAndBoundsFollowTheTransform) {
  const ShapeCase& c = GetParam();
  Object& o = Place("Shape", {});
  // The scale applies along the object's own axes before the turn, so it stretches world z and not
  // world x. A collider that mixed up the order would fail on its bounds.
  o.transform().SetEulerAngles({0.f, 90.f, 0.f});
  o.transform().SetLocalScale({2.f, 1.f, 1.f});
  Collider& collider = c.make(o);
  EXPECT_NEAR(glm::distance(collider.ClosestPoint(c.point), c.closest), 0.f, 1e-4f);
  const Bounds b = collider.bounds();
  EXPECT_NEAR(glm::distance(b.min(), c.boundsMin), 0.f, 1e-4f);
  EXPECT_NEAR(glm::distance(b.max(), c.boundsMax), 0.f, 1e-4f);
}

// The object's local x (scaled by 2) lies along world -z after the turn; local z along world +x.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderShapes,
    ::testing::Values(
        ShapeCase{"BoxOutside",
                  [](Object& o) -> Collider& {
                    // Half of 1 scaled by 2 reaches 1 along world z, so the query from z = 5 stops
                    // at z = 1, while x and y keep their half units.
                    auto& b = o.AddComponent<BoxCollider>();
                    b.size = {1.f, 1.f, 1.f};
                    return b;
                  },
                  {0.f, 0.f, 5.f}, {0.f, 0.f, 1.f}, {-0.5f, -0.5f, -1.f}, {0.5f, 0.5f, 1.f}},
        ShapeCase{"BoxInsideIsThePointItself",
                  [](Object& o) -> Collider& { return o.AddComponent<BoxCollider>(); }, {0.1f, 0.2f, 0.3f},
                  {0.1f, 0.2f, 0.3f}, {-0.5f, -0.5f, -1.f}, {0.5f, 0.5f, 1.f}},
        ShapeCase{"SphereScaledByItsLargestAxis",
                  [](Object& o) -> Collider& {
                    // A sphere stays round under uneven scale by taking the largest factor: the
                    // default radius of 0.5 becomes 1. Centred at world x = 1 it spans x from 0 to
                    // 2, and the point at x = 5 meets it at 2.
                    auto& s = o.AddComponent<SphereCollider>();
                    s.center = {0.f, 0.f, 1.f};  // local z: world +x
                    return s;
                  },
                  {5.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, {0.f, -1.f, -1.f}, {2.f, 1.f, 1.f}},
        ShapeCase{"CapsuleAlongTheScaledAxis",
                  [](Object& o) -> Collider& {
                    // The caps keep their radius of 0.5, because the axes across the capsule are
                    // not scaled. The straight part runs from z = -1.5 to 1.5, so a point at z =
                    // -1 meets the side at x = 0.5 and not a cap.
                    auto& c = o.AddComponent<CapsuleCollider>();
                    c.direction = CapsuleDirection::X;  // 2 long locally, 4 in the world, along world z
                    c.radius = 0.5f;
                    return c;
                  },
                  {3.f, 0.f, -1.f}, {0.5f, 0.f, -1.f}, {-0.5f, -0.5f, -2.f}, {0.5f, 0.5f, 2.f}},
        ShapeCase{"GroundMeshNearestSurfacePoint",
                  [](Object& o) -> Collider& {
                    // The query point is above the plane and beyond its edge, so the answer drops
                    // to y = 0 and is held to the edge at x = 1, while z = 0.5 is inside and stays
                    // as it is.
                    auto& m = o.AddComponent<MeshCollider>();
                    m.SetGround(GroundShape::Plane, {2.f, 0.f, 2.f});  // 4 along world z, 2 along world x
                    return m;
                  },
                  {3.f, 1.f, 0.5f}, {1.f, 0.f, 0.5f}, {-1.f, 0.f, -2.f}, {1.f, 0.f, 2.f}}),
    [](const auto& info) { return info.param.name; });

using ColliderTest = PhysicsFixture;

// Fields read as a content file would give them, on a template outside the live scene.
void ReadFields(Component& component, const nlohmann::json& fields) {
  LoadContext ctx("template.json", nullptr);
  const ClassInfo* info = ClassRegistry::Global().ClassOf(component);
  // A failed assertion returns from this helper alone; the calling test goes on with the fields
  // unread.
  ASSERT_NE(info, nullptr);
  info->ForEachField(component, [&](const FieldInfo& f, void* self) {
    // Fields absent from the JSON keep their defaults, and a name in the JSON that the class does
    // not have is passed over without an error.
    if (fields.contains(f.name)) f.read(self, fields[f.name], ctx);
  });
}

TEST_F(ColliderTest, ACopyOfATemplateKeepsItsColliderAndBodyFieldsAndJoinsTheWorld) {
  RegisterPhysicsClasses(ClassRegistry::Global());
  std::unique_ptr<Scene> templates = runtime.NewScene("Templates", -1);
  // Marks the scene as a store of templates. The count of 0 below confirms that a collider in it
  // stays out of the physics world.
  templates->SetHoldsTemplates(true);
  Object& pickup = templates->CreateObject("Pickup");
  ReadFields(pickup.AddComponent<SphereCollider>(), {{"radius", 0.75}, {"isTrigger", true}, {"center", {0, 1, 0}}});
  ReadFields(pickup.AddComponent<Rigidbody>(), {{"isKinematic", true}});
  EXPECT_EQ(world.colliderCount(), 0u);

  // The world gains one collider and not two: the copy joins it and the template still does not.
  Object& copy = Instantiate(pickup, {4.f, 0.f, 0.f}, kIdentity);
  Step();
  EXPECT_EQ(world.colliderCount(), 1u);
  auto* sphere = copy.GetComponent<SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_TRUE(sphere->isTrigger);
  EXPECT_TRUE(copy.GetComponent<Rigidbody>()->isKinematic);
  // The copy's collider has to be attached to the copy's own body, not to the one on the template.
  EXPECT_EQ(sphere->attachedRigidbody(), copy.GetComponent<Rigidbody>());
  // Centred one unit up, 0.75 round.
  EXPECT_TRUE(Physics::CheckSphere({4.f, 1.8f, 0.f}, 0.1f));
  // The sphere spans y from 0.25 to 1.75. The probe above, at 1.8 with radius 0.1, reaches down to
  // 1.7 and touches it; this one reaches up to 0.2 and misses.
  EXPECT_FALSE(Physics::CheckSphere({4.f, 0.f, 0.f}, 0.2f));
  // The same probe that hit before now finds nothing, so the hit came from the trigger.
  EXPECT_FALSE(Physics::CheckSphere({4.f, 1.8f, 0.f}, 0.1f, LayerMask::Everything(), QueryTriggerInteraction::Ignore));
}

TEST_F(ColliderTest, AWalkableGroundGivesItsTrianglesInTheWorld) {
  Object& o = Place("Island", {10.f, 2.f, 0.f});
  auto& ground = o.AddComponent<MeshCollider>();
  // Two divisions a side make four squares of two triangles each, hence the 8. The 4 by 4 ground
  // is centred on the object, so x runs from 8 to 12 at a height of 2.
  ground.SetGround(GroundShape::Grid, {4.f, 0.f, 4.f}, 2);
  const TriangleMesh mesh = ground.WorldMesh();
  EXPECT_EQ(mesh.triangleCount(), 8u);
  EXPECT_NEAR(glm::distance(mesh.boundsMin, Vec3(8.f, 2.f, -2.f)), 0.f, 1e-5f);
  EXPECT_NEAR(glm::distance(mesh.boundsMax, Vec3(12.f, 2.f, 2.f)), 0.f, 1e-5f);
  EXPECT_TRUE(ground.walkable);
}

TEST_F(ColliderTest, TrianglesNamingMissingVerticesAreLeftOut) {
  auto& mesh = Place("Broken", {}).AddComponent<MeshCollider>();
  // With three vertices the valid indices are 0 to 2, so the second triangle, which names 7, is
  // dropped and the first one is kept.
  mesh.SetTriangles({{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {1.f, 0.f, 0.f}}, {0, 1, 2, 0, 1, 7});
  EXPECT_EQ(mesh.mesh().triangleCount(), 1u);
  Step();
  // The ray comes down at (0.2, 0.2), inside the remaining triangle because x + z is below 1, so
  // the rest of the mesh still takes part in queries.
  EXPECT_TRUE(Physics::Raycast({0.2f, 1.f, 0.2f}, -kUp));
}

}  // namespace
}  // namespace engine
