// Building a navigation mesh from walkable triangles, and the paths and snapped points it answers.

#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::NavBuildStatus;
using engine::NavGeometry;
using engine::NavPathIssue;
using engine::NavPathStatus;
using engine::NavSampleStatus;
using engine::Vec2;
using engine::Vec3;

// Flat ground at y = 0 spanning [x0, x1] x [z0, z1].
NavGeometry Ground(float x0, float z0, float x1, float z1) {
  return NavGeometry::Rectangle(Vec3{(x0 + x1) * 0.5f, 0.f, (z0 + z1) * 0.5f}, Vec2{x1 - x0, z1 - z0});
}

// An L: a strip along x from the origin, and a strip along z up its far end. The inner corner of
// the L is at (16, 4); keeping the agent's radius (0.5) off both edges moves it to (16.5, 3.5).
std::vector<NavGeometry> LShape() { return {Ground(0, 0, 20, 4), Ground(16, 0, 20, 20)}; }
// Two strips 2 units apart along x.
std::vector<NavGeometry> TwoShores() { return {Ground(0, 0, 10, 4), Ground(12, 0, 22, 4)}; }

std::unique_ptr<engine::NavMesh> Build(const std::vector<NavGeometry>& ground, engine::NavBuildSettings settings = {}) {
  engine::NavBuildResult result = engine::NavMeshBuilder::Build(ground, settings);
  EXPECT_EQ(result.report.status, NavBuildStatus::Built) << result.report.message;
  return std::move(result.mesh);
}

float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(NavMeshTest, APathAroundAnLRunsFromTheStartByTheInnerCornerToTheGoal) {
  auto mesh = Build(LShape());
  ASSERT_TRUE(mesh);
  const Vec3 start{2, 0, 2};
  const Vec3 goal{18, 0, 18};

  const engine::NavPath path = mesh->CalculatePath(start, goal);

  EXPECT_EQ(path.status, NavPathStatus::Complete);
  EXPECT_EQ(path.issue, NavPathIssue::None);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_LT(Flat(path.corners.front(), start), 0.01f);
  EXPECT_LT(Flat(path.corners.back(), goal), 0.01f);
  // Every turn hugs the inner corner (Recast rounds it off, so there may be two), on the walkable side.
  for (std::size_t i = 1; i + 1 < path.corners.size(); ++i) {
    const Vec3 turn = path.corners[i];
    EXPECT_LT(Flat(turn, Vec3{16.5f, 0, 3.5f}), 0.75f) << "turn " << i << " at " << turn.x << ", " << turn.z;
    EXPECT_GE(turn.x, 16.f);
    EXPECT_LE(turn.z, 4.f);
  }
  // The mesh lies on the ground, at most a voxel (cellHeight) above it.
  for (const Vec3& c : path.corners) EXPECT_NEAR(c.y, 0.f, 0.11f);
  // No detour: about as long as the two straight legs through the inner corner.
  const Vec3 inner{16.5f, 0, 3.5f};
  EXPECT_LT(path.Length(), glm::distance(start, inner) + glm::distance(inner, goal) + 0.5f);
}

TEST(NavMeshTest, GroundThatNoWalkConnectsGivesNoPathAtAll) {
  auto mesh = Build(TwoShores());
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->islandCount(), 2);

  const engine::NavPath path = mesh->CalculatePath(Vec3{2, 0, 2}, Vec3{20, 0, 2});

  // Not a partial path to the near shore: a squad marches only toward a goal it can reach.
  EXPECT_EQ(path.status, NavPathStatus::None);
  EXPECT_EQ(path.issue, NavPathIssue::Unreachable);
  EXPECT_TRUE(path.corners.empty());
}

TEST(NavMeshTest, EndsFarFromAnyGroundGiveNoPathAndSayWhichEnd) {
  auto mesh = Build(LShape());
  ASSERT_TRUE(mesh);
  struct Case {
    Vec3 start, goal;
    NavPathIssue issue;
  };
  for (const Case& c : {Case{{-10, 0, -10}, {18, 0, 18}, NavPathIssue::StartOffMesh},
                        Case{{2, 0, 2}, {2, 0, 15}, NavPathIssue::GoalOffMesh},
                        Case{{2, 20, 2}, {18, 0, 18}, NavPathIssue::StartOffMesh}}) {
    const engine::NavPath path = mesh->CalculatePath(c.start, c.goal);
    EXPECT_EQ(path.status, NavPathStatus::None);
    EXPECT_EQ(path.issue, c.issue);
    EXPECT_TRUE(path.corners.empty());
  }
}

TEST(NavMeshTest, EndsJustOffTheGroundSnapOntoIt) {
  auto mesh = Build(LShape());
  ASSERT_TRUE(mesh);
  // Half a unit above the start and just beyond the far end of the L.
  const engine::NavPath path = mesh->CalculatePath(Vec3{2, 0.5f, 2}, Vec3{18, 0, 21});

  EXPECT_EQ(path.status, NavPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 2u);
  EXPECT_NEAR(path.corners.front().y, 0.f, 0.2f);
  EXPECT_LT(path.corners.back().z, 20.f);
  EXPECT_GT(path.corners.back().z, 19.f);
}

TEST(NavMeshTest, ASearchCutShortByItsLimitsIsPartialAndStartsAtTheStart) {
  engine::NavBuildSettings tight;
  tight.maxPathPolygons = 1;
  auto mesh = Build(LShape(), tight);
  ASSERT_TRUE(mesh);
  ASSERT_GT(mesh->polygonCount(), 1);

  const engine::NavPath path = mesh->CalculatePath(Vec3{2, 0, 2}, Vec3{18, 0, 18});

  EXPECT_EQ(path.status, NavPathStatus::Partial);
  EXPECT_EQ(path.issue, NavPathIssue::SearchLimit);
  ASSERT_FALSE(path.corners.empty());
  EXPECT_LT(Flat(path.corners.front(), Vec3{2, 0, 2}), 0.01f);
  EXPECT_GT(Flat(path.corners.back(), Vec3{18, 0, 18}), 1.f);
}

TEST(NavMeshTest, ReusedPathStorageHoldsOnlyTheLatestAnswer) {
  auto mesh = Build(TwoShores());
  ASSERT_TRUE(mesh);
  engine::NavPath path;
  mesh->CalculatePath(Vec3{2, 0, 2}, Vec3{8, 0, 2}, path);
  ASSERT_EQ(path.status, NavPathStatus::Complete);

  mesh->CalculatePath(Vec3{2, 0, 2}, Vec3{20, 0, 2}, path);

  EXPECT_EQ(path.status, NavPathStatus::None);
  EXPECT_TRUE(path.corners.empty());
}

TEST(NavMeshTest, SamplePositionSnapsToTheNearestWalkablePointWithinReach) {
  auto mesh = Build(LShape());
  ASSERT_TRUE(mesh);
  struct Case {
    const char* what;
    Vec3 point;
    float maxDistance;
    NavSampleStatus status;
    Vec3 expected;
  };
  const Case cases[] = {
      {"above the ground", {5, 1, 2}, 2.f, NavSampleStatus::Found, {5, 0, 2}},
      {"off the near edge", {5, 0, -1}, 3.f, NavSampleStatus::Found, {5, 0, 0.5f}},
      {"in the hollow of the L", {10, 0, 10}, 3.f, NavSampleStatus::NothingInRange, {}},
      {"above, out of reach", {5, 3, 2}, 2.f, NavSampleStatus::NothingInRange, {}},
      {"at a negative distance", {5, 0, 2}, -1.f, NavSampleStatus::NothingInRange, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::NavSample sample = mesh->SamplePosition(c.point, c.maxDistance);
    EXPECT_EQ(sample.status, c.status);
    if (c.status != NavSampleStatus::Found) continue;
    EXPECT_LT(glm::distance(sample.position, c.expected), 0.3f)
        << sample.position.x << ", " << sample.position.y << ", " << sample.position.z;
    EXPECT_NEAR(sample.distance, glm::distance(c.point, sample.position), 1e-4f);
    EXPECT_LE(sample.distance, c.maxDistance);
  }
}

TEST(NavMeshTest, BuildsThatCannotMakeAMeshSayWhy) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  engine::NavBuildSettings noCells;
  noCells.cellSize = 0.f;
  struct Case {
    const char* what;
    std::vector<NavGeometry> ground;
    engine::NavBuildSettings settings;
    NavBuildStatus status;
    const char* mentions;
  };
  const Case cases[] = {
      {"nothing", {}, {}, NavBuildStatus::EmptyInput, "no walkable triangles"},
      {"meshes without triangles", {NavGeometry{}, NavGeometry{{Vec3{0.f}}, {}}}, {}, NavBuildStatus::EmptyInput, ""},
      {"an index past the positions", {Ground(0, 0, 4, 4), NavGeometry{{Vec3{0.f}, Vec3{1.f}, Vec3{2.f}}, {0, 1, 3}}},
       {}, NavBuildStatus::BadInput, "ground mesh 1"},
      {"a broken triangle", {NavGeometry{{Vec3{0.f}, Vec3{1.f}}, {0, 1}}}, {}, NavBuildStatus::BadInput, "multiple of 3"},
      {"a position that is not a number", {NavGeometry{{Vec3{0.f}, Vec3{nan}, Vec3{2.f}}, {0, 1, 2}}}, {},
       NavBuildStatus::BadInput, "finite"},
      {"cells of no size", {Ground(0, 0, 4, 4)}, noCells, NavBuildStatus::BadSettings, "cellSize"},
      {"only a wall", {NavGeometry{{{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}, {0, 1, 2, 0, 2, 3}}}, {},
       NavBuildStatus::NoWalkableArea, ""},
      {"a ledge narrower than the agent", {Ground(0, 0, 10, 0.6f)}, {}, NavBuildStatus::NoWalkableArea, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::NavBuildResult result = engine::NavMeshBuilder::Build(c.ground, c.settings);
    EXPECT_EQ(result.report.status, c.status) << result.report.message;
    EXPECT_FALSE(result.mesh);
    EXPECT_NE(result.report.message.find(c.mentions), std::string::npos) << result.report.message;
  }
}

TEST(NavMeshTest, BoxesSideBySideMakeOneWalkableTopAndTheirSidesBlock) {
  // Two boxes one unit tall, touching: one island across both tops. A third, 3 units taller than
  // the others, stands beside them: its top is its own island, far above the agent's climb.
  auto mesh = Build({NavGeometry::Box({2, -0.5f, 2}, {4, 1, 4}), NavGeometry::Box({6, -0.5f, 2}, {4, 1, 4}),
                     NavGeometry::Box({10, 1.f, 2}, {4, 4, 4})});
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->islandCount(), 2);
  EXPECT_EQ(mesh->CalculatePath(Vec3{1, 0, 2}, Vec3{7, 0, 2}).status, NavPathStatus::Complete);
  EXPECT_EQ(mesh->CalculatePath(Vec3{1, 0, 2}, Vec3{10, 3, 2}).status, NavPathStatus::None);
}

}  // namespace
