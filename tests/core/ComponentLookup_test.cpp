// Finding components by class: their own class, a base class, an interface that is no component;
// answers that are remembered follow the components as they come, go and are queued to go.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

class Harvestable {
 public:
  virtual ~Harvestable() = default;
  virtual int Yield() const = 0;
};
class Crop : public Component {};
class Wheat : public Crop, public Harvestable {
 public:
  int Yield() const override { return 3; }
};
class Fence : public Component {};

TEST(ComponentLookup, FindsTheFirstComponentOfAClassItsBasesAndItsInterfaces) {
  Runtime runtime;
  Object& field = runtime.CreateObject("field");
  field.AddComponent<Fence>();
  Wheat& first = field.AddComponent<Wheat>();
  Wheat& second = field.AddComponent<Wheat>();
  for (int round = 0; round < 2; ++round) {  // the second round reads remembered answers
    EXPECT_EQ(field.GetComponent<Wheat>(), &first);
    EXPECT_EQ(field.GetComponent<Crop>(), &first);
    ASSERT_EQ(field.GetComponent<Harvestable>(), static_cast<Harvestable*>(&first));
    EXPECT_EQ(field.GetComponent<Harvestable>()->Yield(), 3);
    EXPECT_EQ(field.GetComponent<Component>(), field.components().front().get());
    EXPECT_EQ(field.GetComponent<Object>(), nullptr);
  }
  std::vector<Harvestable*> all;
  field.GetComponents(all);
  EXPECT_EQ(all, (std::vector<Harvestable*>{&first, &second}));
  EXPECT_EQ(ComponentCast<Crop>(&second), &second);
  EXPECT_EQ(ComponentCast<Crop>(field.GetComponent<Fence>()), nullptr);
  EXPECT_EQ(ComponentCast<Crop>(nullptr), nullptr);
}

TEST(ComponentLookup, RememberedAnswersFollowComponentsThatComeAndGo) {
  Runtime runtime;
  Object& field = runtime.CreateObject("field");
  EXPECT_EQ(field.GetComponent<Crop>(), nullptr);
  Wheat& wheat = field.AddComponent<Wheat>();
  EXPECT_EQ(field.GetComponent<Crop>(), &wheat) << "a component added after a miss is found";

  runtime.Destroy(wheat);
  EXPECT_EQ(field.GetComponent<Crop>(), nullptr) << "a component queued to go is no longer found";
  Crop& crop = field.AddComponent<Crop>();
  runtime.Tick(0.f);
  EXPECT_EQ(field.GetComponent<Crop>(), &crop);
  runtime.Destroy(crop);
  runtime.Tick(0.f);
  EXPECT_EQ(field.GetComponent<Crop>(), nullptr);
  EXPECT_TRUE(field.components().empty());
}

// While an object is torn down, each component is dropped from lookups just before its disable
// call, so an earlier one's disable still finds the later ones and a later one no longer finds itself.
struct Seen {
  bool fenceFromLooker = false;
  bool fenceFromFence = true;
};
class LooksForFence : public Component {
 public:
  explicit LooksForFence(Seen& seen) : seen_(seen) {}
  void OnDisable() override { seen_.fenceFromLooker = object().GetComponent<Fence>() != nullptr; }

 private:
  Seen& seen_;
};
class FenceLooksForFences : public Fence {
 public:
  explicit FenceLooksForFences(Seen& seen) : seen_(seen) {}
  void OnDisable() override { seen_.fenceFromFence = object().GetComponent<Fence>() != nullptr; }

 private:
  Seen& seen_;
};

TEST(ComponentLookup, ATornDownObjectsComponentsLeaveLookupsOneByOne) {
  Runtime runtime;
  Seen seen;
  Object& field = runtime.CreateObject("field");
  field.AddComponent<LooksForFence>(seen);
  field.AddComponent<FenceLooksForFences>(seen);
  ASSERT_NE(field.GetComponent<Fence>(), nullptr);  // remembered before the teardown
  runtime.DestroyImmediate(field);
  EXPECT_TRUE(seen.fenceFromLooker);
  EXPECT_FALSE(seen.fenceFromFence);
}

TEST(ComponentLookup, ClassNamesDropTheNamespace) {
  Runtime runtime;
  Object& field = runtime.CreateObject("field");
  EXPECT_EQ(field.AddComponent<Wheat>().ClassName(), "Wheat");
}

}  // namespace
}  // namespace engine
