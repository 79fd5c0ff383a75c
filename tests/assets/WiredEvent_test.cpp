// Scene-wired events: wired targets by class and operation name, then code handlers; targets that no
// longer resolve are skipped, and template copies call their own parts.

#include "engine/assets/WiredEvent.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/LoadContext.h"
#include "support/FrameworkFixture.h"

namespace {

// Checks WiredEvent with doorbell components whose Ring operation appends their object's name to
// one log, so the order of calls can be read from a single string. A target holds an object, a
// class name and an operation name, and the classes are registered by the fixture. The first tests
// fill targets in code, and the later ones read them from JSON through a LoadContext and a
// SceneScope. This pointer is set only while a fixture exists, so Ring must not be called outside
// one.
std::string* gLog = nullptr;

// A component that writes its object's name into the log when its operation is called.
class Doorbell : public engine::Component {
 public:
  // Carries an int, but Ring takes no argument, so only code handlers see the number.
  engine::WiredEvent<int> pressed;
  void Ring() { *gLog += name() + ";"; }
};
// Adds nothing of its own; it exists to be found under its base class's registered name.
class LoudDoorbell : public Doorbell {};

class WiredEventTest : public testsupport::FrameworkFixture {
 protected:
  std::string log;
  WiredEventTest() {
    // The log member is already constructed when this body runs, so the pointer is valid.
    gLog = &log;
    auto& registry = engine::ClassRegistry::Global();
    registry.Register<Doorbell>("TestDoorbell")
        .Base<engine::Component>()
        .Field("pressed", &Doorbell::pressed)
        .Operation("Ring", &Doorbell::Ring);
    registry.Register<LoudDoorbell>("TestLoudDoorbell").Base<Doorbell>();
  }
  ~WiredEventTest() override { gLog = nullptr; }
};

// Back is created second but listed first, so the expected log shows that list order counts, not
// creation order.
TEST_F(WiredEventTest, CallsTheWiredTargetsInOrderThenTheCodeHandlers) {
  engine::Object& front = CreateObject("Front");
  front.AddComponent<Doorbell>();
  engine::Object& back = CreateObject("Back");
  back.AddComponent<LoudDoorbell>();  // found by its base class name
  engine::WiredEvent<int> event;
  event.targets = {{&back, "TestDoorbell", "Ring", {}}, {&front, "TestDoorbell", "Ring", {}}};
  event.AddListener([&](int v) { log += "code " + std::to_string(v) + ";"; });

  event.Invoke(7);

  EXPECT_EQ(log, "Back;Front;code 7;");
}

TEST_F(WiredEventTest, SkipsTargetsThatNoLongerResolve) {
  engine::Object& gone = CreateObject("Gone");
  gone.AddComponent<Doorbell>();
  engine::Object& plain = CreateObject("Plain");
  engine::Object& kept = CreateObject("Kept");
  kept.AddComponent<Doorbell>();
  engine::WiredEvent<int> event;
  // The one good target stands last, so "Kept;" proves that the bad entries before it are passed
  // over and do not end the call.
  event.targets = {{&gone, "TestDoorbell", "Ring", {}},   {&plain, "TestDoorbell", "Ring", {}},  // no such component
                   {&kept, "TestDoorbell", "Knock", {}},                                     // no such operation
                   {&kept, "NoSuchClass", "Ring", {}},                                       // no such class
                   {nullptr, "TestDoorbell", "Ring", {}},                                    // never wired to an object
                   {&kept, "TestDoorbell", "Ring", {}}};
  // Destroyed only after wiring, so the target did hold a live object and has to notice that it is
  // gone.
  DestroyNow(gone);

  event.Invoke(1);

  EXPECT_EQ(log, "Kept;");
}

TEST_F(WiredEventTest, AnEventWithNothingWiredDoesNothing) {
  engine::WiredEvent<int> event;
  event.Invoke(1);
  EXPECT_EQ(log, "");
}

TEST_F(WiredEventTest, ACopiedTemplateCallsItsOwnPartsAndKeepsNoCodeHandlers) {
  engine::Object& templ = CreateObject("Bell");
  engine::Object& elsewhere = CreateObject("Elsewhere");
  elsewhere.AddComponent<Doorbell>();
  auto& bell = templ.AddComponent<Doorbell>();
  // One target lies inside the template and one outside. The copy must redirect the first to
  // itself and keep the second as it is.
  bell.pressed.targets = {{&templ, "TestDoorbell", "Ring", {}}, {&elsewhere, "TestDoorbell", "Ring", {}}};
  bell.pressed.AddListener([&](int) { log += "code;"; });

  engine::Object& copy = engine::Instantiate(templ);
  // Renamed before the call, so the log can tell the copy from the template "Bell".
  copy.SetName("Copy");
  copy.GetComponent<Doorbell>()->pressed.Invoke(1);

  EXPECT_EQ(log, "Copy;Elsewhere;");
}

// Object references in the test's content name objects of the active scene.
class SceneScope : public engine::ObjectScope {
 public:
  // Keeps a reference, so the runtime must outlive the scope.
  explicit SceneScope(engine::Runtime& runtime) : runtime_(runtime) {}
  engine::Object* FindObject(std::string_view path) const override { return runtime_.FindObject(path); }
  // These tests name no templates, so there is nothing to find.
  engine::Object* FindTemplate(std::string_view) const override { return nullptr; }

 private:
  engine::Runtime& runtime_;
};

TEST_F(WiredEventTest, ContentWiresTargetsByObjectClassAndOperation) {
  engine::Object& front = CreateObject("Front");
  front.AddComponent<Doorbell>();
  auto& bell = CreateObject("Bell").AddComponent<Doorbell>();
  SceneScope scope(runtime);
  engine::LoadContext ctx("scene.json", &assets, &scope);

  engine::ReadFields(bell, *engine::ClassRegistry::Global().Find("TestDoorbell"),
                     nlohmann::json::parse(R"({"pressed": [{"object": "Front", "component": "TestDoorbell",
                                                            "method": "Ring"}]})"),
                     ctx);
  // Has to run after reading and before Invoke, so that work put off during reading is finished.
  ctx.RunDeferred();
  bell.pressed.Invoke(1);

  EXPECT_EQ(log, "Front;");
  EXPECT_EQ(engine::WriteFields(bell)["pressed"][0]["method"], "Ring");
}

// Covers an unknown operation, a misspelt class and a missing "component". Front exists with a
// doorbell, so the object name is not the cause.
TEST_F(WiredEventTest, ContentNamingAnUnknownClassOrOperationFailsToLoad) {
  CreateObject("Front").AddComponent<Doorbell>();
  auto& bell = CreateObject("Bell").AddComponent<Doorbell>();
  SceneScope scope(runtime);
  for (const char* target : {R"({"object": "Front", "component": "TestDoorbell", "method": "Knock"})",
                             R"({"object": "Front", "component": "Doorbel", "method": "Ring"})",
                             R"({"object": "Front", "method": "Ring"})"}) {
    engine::LoadContext ctx("scene.json", &assets, &scope);
    nlohmann::json fields{{"pressed", nlohmann::json::array({nlohmann::json::parse(target)})}};
    // Wraps ReadFields alone, without RunDeferred, so the error must come while the fields are
    // being read.
    EXPECT_THROW(engine::ReadFields(bell, *engine::ClassRegistry::Global().Find("TestDoorbell"), fields, ctx),
                 engine::ContentError)
        << target;
  }
}

}  // namespace
