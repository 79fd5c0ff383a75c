// Live sets: the enabled components of a class on active objects, kept as they come and go.

#include "engine/core/LiveSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

class Crop : public Component {};
class Wheat : public Crop {};
class Fence : public Component {};

std::vector<Crop*> Items(const LiveSet<Crop>& set) { return set.items(); }

// The object named "b" is created first, yet its crop is expected second, because the object
// marked to be kept across loads goes ahead of creation order. The other three objects are left
// out for different reasons: a class outside Crop, an inactive object and a disabled component.
TEST(LiveSet, StartsWithTheLiveOnesInSceneOrderKeptObjectsFirst) {
  Runtime runtime;
  Crop& later = runtime.CreateObject("b").AddComponent<Crop>();
  Object& kept = runtime.CreateObject("kept");
  Wheat& keptWheat = kept.AddComponent<Wheat>();
  kept.KeepAcrossLoads();
  runtime.CreateObject("fence").AddComponent<Fence>();
  Object& off = runtime.CreateObject("off");
  off.AddComponent<Crop>();
  off.SetActive(false);
  runtime.CreateObject("disabled").AddComponent<Crop>().SetEnabled(false);

  LiveSet<Crop> crops(runtime);
  EXPECT_EQ(Items(crops), (std::vector<Crop*>{&keptWheat, &later}));
}

TEST(LiveSet, FollowsEnablingDisablingDeactivationDestructionAndLoads) {
  Runtime runtime;
  LiveSet<Crop> crops(runtime);
  Object& a = runtime.CreateObject("a");
  Crop& first = a.AddComponent<Crop>();
  // The child stays active itself throughout, so its leaving the set below can come only from the
  // parent's state.
  Object& child = runtime.CreateObject("child", &a);
  Wheat& second = child.AddComponent<Wheat>();
  EXPECT_EQ(Items(crops), (std::vector<Crop*>{&first, &second}));

  first.SetEnabled(false);
  EXPECT_EQ(Items(crops), (std::vector<Crop*>{&second}));
  first.SetEnabled(true);
  EXPECT_EQ(Items(crops), (std::vector<Crop*>{&second, &first})) << "rejoins at the end";
  a.SetActive(false);
  EXPECT_TRUE(crops.items().empty()) << "a parent switched off takes its children's along";
  a.SetActive(true);
  runtime.Destroy(child);
  // Destroy alone does not take the object away; the frame has to run before the set is expected
  // to have dropped the child's component.
  runtime.Tick(0.f);
  EXPECT_EQ(Items(crops), (std::vector<Crop*>{&first}));

  std::unique_ptr<Scene> next = runtime.NewScene("next", 3);
  Crop& built = next->CreateObject("c").AddComponent<Crop>();
  EXPECT_EQ(Items(crops), (std::vector<Crop*>{&first})) << "a scene being built is not live";
  runtime.ActivateScene(std::move(next));
  EXPECT_EQ(Items(crops), (std::vector<Crop*>{&built})) << "the unloaded scene's crops left";
}

TEST(LiveSet, ASetThatOutlivesItsRuntimeIsLeftEmpty) {
  auto runtime = std::make_unique<Runtime>();
  LiveSet<Crop> crops(*runtime);
  runtime->CreateObject("a").AddComponent<Crop>();
  EXPECT_EQ(crops.size(), 1u);
  // The runtime goes first while the set is still in scope, so the set has to be emptied by the
  // runtime's teardown and must stay usable, and destructible, afterwards.
  runtime.reset();
  EXPECT_EQ(crops.size(), 0u);
}

}  // namespace
}  // namespace engine
