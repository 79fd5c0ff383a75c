// Saved resources: every assignment saves at once, then reports the change, then notifies.

#include "game/framework/GameResource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FrameworkFixture.h"

namespace {

// A resource that records the order of its hooks.
class RecordingResource : public game::GameResource<int> {
 public:
  std::vector<std::string> log;
  std::string PrefsKey() const override { return "Recording"; }
  // Differs from the initial 0, so a test can tell a loaded value from an untouched one.
  int LoadValue() override { return 11; }
  // Logs the member and not an argument, which shows that the new value is already in place when
  // saving runs.
  void SaveValue() override { log.push_back("save " + std::to_string(_value)); }
  void OnValueChanged(int previousVal, int newVal) override {
    log.push_back("changed " + std::to_string(previousVal) + "->" + std::to_string(newVal));
  }
};

using GameResourceTest = testsupport::FrameworkFixture;

TEST_F(GameResourceTest, AssigningSavesThenReportsTheChangeThenNotifiesEvenForTheSameValue) {
  auto& resource = CreateAsset<RecordingResource>("resources/recording");
  resource.RegisterListener([&](int v) { resource.log.push_back("listener " + std::to_string(v)); });

  // The first assignment reports 0->3 and the second 3->3. Both go through the same three steps,
  // because an equal value is not filtered out.
  resource.setValue(3);
  resource.setValue(3);

  EXPECT_EQ(resource.log,
            (std::vector<std::string>{"save 3", "changed 0->3", "listener 3", "save 3", "changed 3->3", "listener 3"}));
}

TEST_F(GameResourceTest, StartingUpTakesTheLoadedValueWithoutSavingOrNotifying) {
  auto& resource = CreateAsset<RecordingResource>("resources/recording");
  resource.RegisterListener([&](int) { resource.log.push_back("listener"); });

  // Called directly, since no manager is there to start the resource. The value becomes 11 without
  // passing through setValue, so neither the hooks nor the listener write to the log.
  resource.OnAwake();

  EXPECT_EQ(resource.value(), 11);
  EXPECT_TRUE(resource.log.empty());
}

TEST_F(GameResourceTest, ClearingEventsDropsEveryListener) {
  auto& resource = CreateAsset<RecordingResource>("resources/recording");
  int calls = 0;
  resource.RegisterListener([&](int) { ++calls; });
  // Its connection is kept so that it can be unregistered after ClearEvents has already dropped
  // the listener, which has to do no harm.
  engine::Connection kept = resource.RegisterListener([&](int) { ++calls; });

  resource.ClearEvents();
  resource.setValue(1);
  resource.UnRegisterListener(kept);

  EXPECT_EQ(calls, 0);
}

}  // namespace
