// The game's navigation: the mesh follows the scene's walkable ground when a scene loads and when
// the game asks for a rebuild, and path queries go through it.

#include "engine/nav/NavigationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavWalkable.h"

namespace {

using engine::NavPathIssue;
using engine::NavPathStatus;
using engine::Vec3;

constexpr float kFrameTime = 1.f / 60.f;

class NavigationServiceTest : public ::testing::Test {
 protected:
  // A plane of walkable ground centred on (x, 0, z), sx by sz units, in the given scene.
  engine::Object& Ground(engine::Scene& scene, std::string name, float x, float z, float sx, float sz,
                         bool active = true) {
    engine::Object& o = scene.CreateObject(std::move(name));
    o.SetActive(active);
    o.transform().SetPosition(Vec3{x, 0.f, z});
    auto& walkable = o.AddComponent<engine::NavWalkable>();
    walkable.size = Vec3{sx, 0.f, sz};
    return o;
  }
  engine::Object& Ground(std::string name, float x, float z, float sx, float sz, bool active = true) {
    return Ground(runtime.activeScene(), std::move(name), x, z, sx, sz, active);
  }
  // Two shores 2 units apart along x, [0, 10] and [12, 22] by [0, 4], and a bridge between them.
  void Shores(bool bridgeShown) {
    Ground("West", 5, 2, 10, 4);
    Ground("East", 17, 2, 10, 4);
    bridge = &Ground("Bridge", 11, 2, 4, 4, bridgeShown);
  }
  NavPathStatus Across() { return nav.CalculatePath(kWest, kEast).status; }

  static constexpr Vec3 kWest{2, 0, 2};
  static constexpr Vec3 kEast{20, 0, 2};

  engine::Runtime runtime;
  engine::NavigationService nav{runtime};
  engine::Object* bridge = nullptr;
};

TEST_F(NavigationServiceTest, TheFirstQueryFindsTheGroundTheSceneStartedWith) {
  Shores(true);

  const engine::NavPath path = nav.CalculatePath(kWest, kEast);

  EXPECT_EQ(path.status, NavPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 2u);
  EXPECT_LT(glm::distance(path.corners.back(), kEast), 0.11f);  // the mesh lies up to a voxel above the ground
  EXPECT_TRUE(nav.lastBuild().built()) << nav.lastBuild().message;
  EXPECT_FALSE(nav.stale());
}

TEST_F(NavigationServiceTest, GroundShownLaterJoinsTheMeshWhenTheGameRebuildsIt) {
  Shores(false);
  ASSERT_EQ(Across(), NavPathStatus::None);
  EXPECT_EQ(nav.CalculatePath(kWest, kEast).issue, NavPathIssue::Unreachable);

  bridge->SetActive(true);
  runtime.Tick(kFrameTime);
  // Until the rebuild the mesh keeps the ground it was built from, as a tile's opening clip plays.
  EXPECT_EQ(Across(), NavPathStatus::None);

  EXPECT_TRUE(nav.RebuildNavMesh().built());
  EXPECT_EQ(Across(), NavPathStatus::Complete);

  bridge->SetActive(false);
  nav.RebuildNavMesh();
  EXPECT_EQ(Across(), NavPathStatus::None);
}

TEST_F(NavigationServiceTest, RebuildingTakesGroundWhereItNowStands) {
  Shores(true);
  ASSERT_EQ(Across(), NavPathStatus::Complete);

  bridge->transform().SetPosition(Vec3{11, 0, 30});
  nav.RebuildNavMesh();

  EXPECT_EQ(Across(), NavPathStatus::None);
  EXPECT_TRUE(nav.SamplePosition(Vec3{11, 0, 30}, 0.5f).found());
}

TEST_F(NavigationServiceTest, EachLoadedSceneGetsAMeshOfItsOwnGround) {
  // A loader scene with no ground, then two worlds one after the other.
  EXPECT_EQ(nav.CalculatePath(kWest, kEast).issue, NavPathIssue::NoNavMesh);
  EXPECT_EQ(nav.SamplePosition(kWest, 1.f).status, engine::NavSampleStatus::NoNavMesh);

  std::unique_ptr<engine::Scene> first = runtime.NewScene("Level_2", 2);
  Ground(*first, "Strip", 11, 2, 22, 4);
  runtime.ActivateScene(std::move(first));
  runtime.Tick(kFrameTime);
  EXPECT_FALSE(nav.stale());
  EXPECT_EQ(Across(), NavPathStatus::Complete);

  std::unique_ptr<engine::Scene> second = runtime.NewScene("Level_3", 3);
  Ground(*second, "Island", 50, 50, 10, 10);
  runtime.ActivateScene(std::move(second));
  EXPECT_TRUE(nav.stale());

  EXPECT_EQ(nav.CalculatePath(kWest, kEast).issue, NavPathIssue::StartOffMesh);
  EXPECT_EQ(nav.CalculatePath(Vec3{47, 0, 47}, Vec3{53, 0, 53}).status, NavPathStatus::Complete);
}

// Stands in for a territory that hides its locked tiles on its first frame.
class HideOnStart : public engine::Component {
 public:
  engine::Object* tile = nullptr;
  void Start() override { tile->SetActive(false); }
};

TEST_F(NavigationServiceTest, ASceneMeshTakesTheGroundAsTheScenesFirstFrameLeavesIt) {
  std::unique_ptr<engine::Scene> world = runtime.NewScene("Level_2", 2);
  Ground(*world, "West", 5, 2, 10, 4);
  Ground(*world, "East", 17, 2, 10, 4);
  engine::Object& locked = Ground(*world, "LockedTile", 11, 2, 4, 4);
  world->CreateObject("Territory").AddComponent<HideOnStart>().tile = &locked;
  runtime.ActivateScene(std::move(world));

  runtime.Tick(kFrameTime);

  EXPECT_FALSE(nav.stale());
  EXPECT_EQ(Across(), NavPathStatus::None);
}

TEST_F(NavigationServiceTest, DestroyedGroundLeavesTheMeshAtTheEndOfTheFrame) {
  Shores(true);
  ASSERT_EQ(Across(), NavPathStatus::Complete);

  runtime.Destroy(*bridge);
  runtime.Tick(kFrameTime);  // destroyed, then rebuilt, at the end of this frame

  EXPECT_FALSE(nav.stale());
  EXPECT_EQ(Across(), NavPathStatus::None);
}

TEST_F(NavigationServiceTest, TheGeometrySourceAddsGroundBesideTheComponents) {
  Shores(false);
  nav.SetGeometrySource([](std::vector<engine::NavGeometry>& ground) {
    ground.push_back(engine::NavGeometry::Rectangle(Vec3{11, 0, 2}, engine::Vec2{4, 4}));
  });

  EXPECT_EQ(Across(), NavPathStatus::Complete);

  nav.SetGeometrySource({});
  EXPECT_EQ(Across(), NavPathStatus::None);
}

TEST_F(NavigationServiceTest, AFailedBuildLeavesNoMeshAndSaysWhy) {
  Shores(true);
  ASSERT_EQ(Across(), NavPathStatus::Complete);

  engine::NavBuildSettings bad;
  bad.agentHeight = 0.f;
  nav.SetBuildSettings(bad);

  EXPECT_EQ(nav.CalculatePath(kWest, kEast).issue, NavPathIssue::NoNavMesh);
  EXPECT_EQ(nav.lastBuild().status, engine::NavBuildStatus::BadSettings);
  EXPECT_NE(nav.lastBuild().message.find("agentHeight"), std::string::npos);
}

}  // namespace
