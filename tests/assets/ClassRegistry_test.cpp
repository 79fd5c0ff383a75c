// The class registry: a base must be registered before the classes that name it, no class may skip a
// registered class it derives from, content keeps the limits declared beside fields, and every class
// of the game writes its fields, reads them back and copies them through a template unchanged.

#include "engine/assets/ClassRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Scene.h"
#include "game/GameClassList.h"
#include "support/FrameworkFixture.h"
#include "support/JsonCompare.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Shape, Round and Ball form a chain of three classes, which lets a test leave out one link or
// register them in the wrong order.
class Shape : public engine::Component {
 public:
  float size = 1.f;
  void Grow() { size *= 2.f; }
};
class Round : public Shape {
 public:
  int segments = 8;
};
class Ball : public Round {};

TEST(ClassRegistryTest, AClassNamingABaseThatIsNotRegisteredYetFailsNamingBoth) {
  // The registry is local to the test, so these classes never reach the global one that content
  // loading uses.
  engine::ClassRegistry registry;
  try {
    // Naming the base is what fails here. Registration order therefore matters: a base first, then
    // the classes built on it.
    registry.Register<Round>("Round").Base<Shape>();
    FAIL() << "registered a class before its base";
  } catch (const std::logic_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("class Round names the base Shape, which is not registered before it"));
  }
}

TEST(ClassRegistryTest, AClassInheritsTheFieldsAndOperationsOfItsChainOfBases) {
  engine::ClassRegistry registry;
  registry.Register<Shape>("Shape").Field("size", &Shape::size).Operation("Grow", &Shape::Grow);
  registry.Register<Round>("Round").Base<Shape>().Field("segments", &Round::segments);
  // Ball adds nothing of its own, so whatever is found on it below has come down through Round,
  // and from Shape through two steps.
  registry.Register<Ball>("Ball").Base<Round>();
  EXPECT_NO_THROW(registry.Verify());

  const engine::ClassInfo& ball = *registry.Find<Ball>();
  EXPECT_NE(ball.FindField("size"), nullptr);
  EXPECT_NE(ball.FindField("segments"), nullptr);
  EXPECT_NE(ball.FindOperation("Grow"), nullptr);
  EXPECT_TRUE(ball.IsA(*registry.Find("Component")));
  // Component has no create function, which is how code that goes through the registry recognises
  // a class it cannot make.
  EXPECT_EQ(registry.Find("Component")->create, nullptr) << "the root cannot be placed";
}

TEST(ClassRegistryTest, VerifyingFindsAClassThatSkipsARegisteredClassItDerivesFrom) {
  engine::ClassRegistry registry;
  registry.Register<Shape>("Shape").Field("size", &Shape::size);
  registry.Register<Round>("Round").Base<Shape>();
  registry.Register<Ball>("Ball");  // its base defaults to Component, past Round and Shape
  try {
    // Registration accepts the gap, since a missing Base call looks like a class directly under
    // Component. Only Verify compares the named bases with the real C++ ones.
    registry.Verify();
    FAIL() << "a class that skips its registered bases passed";
  } catch (const std::logic_error& e) {
    // Both skipped classes are reported in the one exception, so a single run shows every missing
    // link of Ball.
    EXPECT_THAT(e.what(), HasSubstr("class Ball derives from Round, but its bases (Ball -> Component) skip it"));
    EXPECT_THAT(e.what(), HasSubstr("class Ball derives from Shape"));
  }
}

// Content values outside a field's declared limit stop loading with the file, the path and the limit.
class Gauge : public engine::Component {
 public:
  // The defaults all lie within the limits declared below, so a test that sets one field can only
  // fail because of that field.
  int count = 1;
  float speed = 1.f;
  std::string label = "gauge";
  std::vector<int> steps{1};
  engine::Vec3 offset{0.f};
};

class FieldLimitTest : public ::testing::Test {
 protected:
  // Content::Load is given no registry, so the class has to be in the global one. On a list, Range
  // applies to each entry and NotEmpty to the list as a whole, and & asks for both.
  FieldLimitTest() {
    engine::ClassRegistry::Global()
        .Register<Gauge>("Gauge")
        .Field("count", &Gauge::count, engine::AtLeast(1))
        .Field("speed", &Gauge::speed, engine::Positive())
        .Field("label", &Gauge::label, engine::NotEmpty())
        .Field("steps", &Gauge::steps, engine::Range(0, 100) & engine::NotEmpty())
        .Field("offset", &Gauge::offset, engine::Range(-1e5, 1e5));
  }

  // Loads a content folder whose one template holds a gauge with these fields.
  void LoadGauge(const json& fields) {
    // Errors name files starting from this folder's name, which is why the expected file begins
    // with "content/".
    const auto root = dir.path() / "content";
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "templates");
    // This is a small but complete content folder: a build list naming one scene, and that scene
    // without objects. Each temporary stream closes its file at the end of its statement, so
    // everything is on disk before loading starts.
    std::ofstream(root / "scenes" / "build.json") << R"({"scenes": ["World"]})";
    std::ofstream(root / "scenes" / "World.json") << R"({"objects": []})";
    std::ofstream(root / "templates" / "Gauge.json")
        << json{{"components", {{{"class", "Gauge"}, {"fields", fields}}}}}.dump();
    engine::Content::Load(root, runtime, assets);
  }

  testsupport::TempDir dir;
  engine::Runtime runtime;
  engine::AssetRegistry assets;
};

TEST_F(FieldLimitTest, ValuesOutsideTheirLimitFailNamingFilePathAndLimit) {
  // The fields to load, with the JSON path and a part of the reason the error must give.
  struct Case {
    json fields;
    std::string path;
    std::string reason;
  };
  // The path goes down to the value at fault: steps/1 is the second entry, 101, and offset/1 the y
  // value, while an empty list is reported on the list itself. 3.4e38 still fits a float, so it is
  // the declared limit that refuses it.
  const Case cases[] = {
      {{{"count", 0}}, "/components/0/fields/count", "0 is outside the field's limit (at least 1)"},
      {{{"speed", 0}}, "/components/0/fields/speed", "0 is outside the field's limit (above 0)"},
      {{{"label", ""}}, "/components/0/fields/label", "0 entries is outside the field's limit (not empty)"},
      {{{"steps", json::array()}}, "/components/0/fields/steps", "(not empty, each from 0 to 100)"},
      {{{"steps", {5, 101}}}, "/components/0/fields/steps/1", "101 is outside the field's limit (from 0 to 100)"},
      {{{"offset", {0, 3.4e38, 0}}}, "/components/0/fields/offset/1", "3.4e+38 is outside the field's limit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.dump());
    try {
      // Each case writes the same template file again, so nothing remains of the case before.
      LoadGauge(c.fields);
      ADD_FAILURE() << "loaded";
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.file(), "content/templates/Gauge.json");
      EXPECT_EQ(e.jsonPath(), c.path);
      EXPECT_THAT(e.reason(), HasSubstr(c.reason));
    }
  }
}

TEST_F(FieldLimitTest, ValuesOnTheLimitsLoad) {
  // The limits include their ends: 1, 0, 100 and both 1e5 values load. Positive has no smallest
  // value to test, so 0.001 stands just above its excluded 0.
  EXPECT_NO_THROW(
      LoadGauge({{"count", 1}, {"speed", 0.001}, {"label", "x"}, {"steps", {0, 100}}, {"offset", {-1e5, 0, 1e5}}}));
}

// A class's checks run once the loader has set an object up, so a reference left out fails as a
// limit does, naming the file and the field.
class Leash : public engine::Component {
 public:
  // The reference is null until the loader has resolved it, so a check that ran too early would
  // reject a correct file.
  engine::Ref<engine::Object> dog;
};

TEST_F(FieldLimitTest, AClassCheckFailsNamingTheFileAndTheFieldOnceTheObjectsReferencesResolve) {
  engine::ClassRegistry::Global()
      .Register<Leash>("Leash")
      .Field("dog", &Leash::dog)
      .Check([](const Leash& leash, engine::LoadContext& ctx) {
        // Fail takes the name of the field, and the context puts the component's path in front of
        // it, which gives the full path expected at the end.
        if (!leash.dog) ctx.Fail("dog", "a leash needs its dog");
      });
  const auto root = dir.path() / "content";
  std::filesystem::create_directories(root / "scenes");
  std::filesystem::create_directories(root / "templates");
  std::ofstream(root / "scenes" / "build.json") << R"({"scenes": ["World"]})";
  std::ofstream(root / "scenes" / "World.json") << R"({"objects": []})";
  // The dog comes after the leash in the file: the check waits for it.
  std::ofstream(root / "templates" / "Walk.json")
      << R"({"children": [{"name": "Leash", "components": [{"class": "Leash", "fields": {"dog": {"object": "Dog"}}}]},
                           {"name": "Dog"}]})";
  // This load must succeed. The error is caught so that its message appears in the test result and
  // the second half still runs.
  try {
    engine::Content::Load(root, runtime, assets);
  } catch (const engine::ContentError& e) {
    ADD_FAILURE() << e.what();
  }
  // The same file is written again, now with neither the reference nor the dog.
  std::ofstream(root / "templates" / "Walk.json")
      << R"({"children": [{"name": "Leash", "components": [{"class": "Leash"}]}]})";
  // A new runtime and asset registry keep the second load apart from what the first one left
  // behind.
  engine::Runtime other;
  engine::AssetRegistry otherAssets;
  try {
    engine::Content::Load(root, other, otherAssets);
    ADD_FAILURE() << "loaded";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.file(), "content/templates/Walk.json");
    EXPECT_EQ(e.jsonPath(), "/children/0/components/0/fields/dog");
    EXPECT_EQ(e.reason(), "a leash needs its dog");
  }
}

// Every class of the game against the game's own content.
class EveryClassTest : public testsupport::FrameworkFixture {
 protected:
  // The classes must be registered before the content is loaded, because the files refer to them
  // by name.
  EveryClassTest() {
    game::RegisterGameClasses(registry);
    content = engine::Content::Load(HL_CONTENT_DIR, runtime, assets);
  }

  // A template's own parts by path, and the other templates by name, as a template file names them.
  class PartsOf final : public engine::ObjectScope {
   public:
    // The root may be null, for defaults and data assets that belong to no template. Looking up an
    // object then finds nothing, but templates can still be found.
    PartsOf(const engine::Object* root, const engine::Content& content) : root_(root), content_(content) {}
    engine::Object* FindObject(std::string_view path) const override {
      if (!root_) return nullptr;
      // An empty path means the root itself. The cast is needed because the interface hands out a
      // mutable object while this scope holds a const one.
      return path.empty() ? const_cast<engine::Object*>(root_) : root_->FindChild(path);
    }
    engine::Object* FindTemplate(std::string_view name) const override { return content_.FindTemplate(name); }

   private:
    const engine::Object* root_;
    const engine::Content& content_;
  };

  // Reads written fields into a fresh object of the class and writes them again.
  json ReadBack(const engine::ClassInfo& info, const json& written, const engine::Object* root) {
    // The round trip starts from a newly created object, so a field that is written but not read
    // keeps its default and shows up as a difference.
    std::unique_ptr<engine::Trackable> fresh = info.create();
    PartsOf scope(root, *content);
    engine::LoadContext ctx(info.name, &assets, &scope);
    engine::ReadFields(*fresh, info, written, ctx);
    // Work put off during reading has to run before the fields are written again, or the result
    // would describe a half-loaded object.
    ctx.RunDeferred();
    // The root is the one the first JSON was written with, so references to parts are expressed
    // the same way in both.
    return engine::WriteFields(*fresh, {root});
  }

  // Calls visit on each pair of matching objects of two trees of the same shape.
  template <class Visit>
  static void Walk(const engine::Object& a, const engine::Object& b, Visit&& visit) {
    // A parent is visited before its children. The assertion keeps the loop from indexing past the
    // shorter list, but it leaves only this call: the levels above carry on.
    visit(a, b);
    ASSERT_EQ(a.children().size(), b.children().size()) << a.name();
    for (std::size_t i = 0; i < a.children().size(); ++i) Walk(*a.children()[i], *b.children()[i], visit);
  }

  engine::ClassRegistry& registry = engine::ClassRegistry::Global();
  // As a member of the derived class, the content is destroyed before the runtime and assets of
  // the base fixture it was loaded into.
  std::unique_ptr<engine::Content> content;
};

// A release start does not check this itself (development builds do).
TEST_F(EveryClassTest, EveryClassNamesEveryRegisteredClassItDerivesFromAmongItsBases) {
  EXPECT_NO_THROW(registry.Verify());
}

TEST_F(EveryClassTest, EveryPlaceableClassReadsBackTheDefaultsItWrites) {
  int checked = 0;
  for (const engine::ClassInfo* info : registry.All()) {
    // Classes without a create function, such as Component, cannot be made and have no defaults to
    // write.
    if (!info->create) continue;
    std::unique_ptr<engine::Trackable> made = info->create();
    const json written = engine::WriteFields(*made);
    EXPECT_TRUE(testsupport::SameJson(written, ReadBack(*info, written, nullptr))) << info->name;
    ++checked;
  }
  // The loop would pass without a single check if no classes were registered, so the test also
  // asks for a plausible number.
  EXPECT_GT(checked, 100);
}

TEST_F(EveryClassTest, EveryTemplatesComponentsReadBackAndCopyUnchanged) {
  // The copies go into a scene of their own, apart from the templates they are compared with.
  std::unique_ptr<engine::Scene> copies = runtime.NewScene("Copies", -1);
  for (const std::string& name : content->TemplateNames()) {
    SCOPED_TRACE(name);
    const engine::Object& original = *content->FindTemplate(name);
    const engine::Object& copy = engine::InstantiateInto(*copies, original, nullptr);
    Walk(original, copy, [&](const engine::Object& a, const engine::Object& b) {
      // The two component lists are compared by index, so they must have the same length first.
      ASSERT_EQ(a.components().size(), b.components().size()) << a.name();
      for (std::size_t i = 0; i < a.components().size(); ++i) {
        engine::Component& part = *a.components()[i];
        // The class comes from the object itself, not from the static type Component, so the
        // fields of the derived class are included.
        const engine::ClassInfo& info = *registry.ClassOf(part);
        const json written = engine::WriteFields(part, {&original});
        EXPECT_TRUE(testsupport::SameJson(written, ReadBack(info, written, &original)))
            << a.name() << " " << info.name << " reads back";
        // Each side is written against its own root. References within the tree therefore match
        // only if those of the copy lead to its own parts.
        EXPECT_TRUE(testsupport::SameJson(written, engine::WriteFields(*b.components()[i], {&copy})))
            << a.name() << " " << info.name << " copies";
      }
    });
  }
}

TEST_F(EveryClassTest, EveryDataAssetReadsBackWhatItWrites) {
  for (engine::DataAsset* asset : assets.Under("")) {
    // Here too the asset's actual class is looked up, because the list holds plain DataAsset
    // pointers.
    const engine::ClassInfo& info = *registry.ClassOf(*asset);
    // A data asset has no object tree, so it is written without a root and read back with a null
    // one.
    const json written = engine::WriteFields(*asset);
    EXPECT_TRUE(testsupport::SameJson(written, ReadBack(info, written, nullptr))) << asset->id();
  }
}

}  // namespace
