// Loading content folders: every field type round-trips, copies carry overrides, bad files name
// their file, JSON path and reason.

#include "engine/assets/Content.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/assets/WiredEvent.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "support/ChildProcess.h"
#include "support/JsonCompare.h"

namespace {

using nlohmann::json;

// Writes small content folders of JSON into a temporary directory, loads them through
// engine::Content, and compares either the loaded result or the thrown ContentError with what the
// files say. RegisterTestClasses ties the C++ types below to the class and field names used in the
// JSON. The fixture's SetUp writes a minimal good folder, and a test then adds or replaces files
// before it loads. Tests of good content mostly go on to build the World scene in the fixture's
// runtime and inspect its objects. Tests of bad content run tables of cases, each with a rebuilt
// folder and a fresh AssetRegistry.
enum class Tool { Mine = 0, Chop = 1, Harvest = 2 };

class TestItem : public engine::DataAsset {
 public:
  std::string Name;
  Tool requiredTool = Tool::Mine;
  bool takesSpace = true;
  // Refers to a template, not to an object in a scene. The wood item points it at "Log", which
  // SetUp does not write, so a test has to write templates/Log.json before it loads.
  engine::Ref<engine::Object> flight;
};

// A plain struct rather than a component or asset. Everything holds it both as a single value and
// as list elements, so nested fields are covered in both places.
struct Cost {
  engine::Ref<TestItem> type;
  int Count = 0;
};

// Has one member for each kind of field the loader is tested with. The starting values matter:
// kEverythingFields uses different ones, so a field that was silently not read shows up in the
// comparison.
class Everything : public engine::Component {
 public:
  bool flag = false;
  int count = 0;
  float speed = 0.f;
  std::string label;
  Tool tool = Tool::Mine;
  engine::Vec2 size{0.f};
  engine::Vec3 offset{0.f};
  engine::Vec4 tint{1.f};
  engine::Quat turn{1.f, 0.f, 0.f, 0.f};
  engine::AnimationCurve curve;
  std::vector<int> list;
  std::map<std::string, float> table;
  Cost cost;
  std::vector<Cost> costs;
  engine::Ref<TestItem> item;
  // Has the same C++ type as spawn below. The key in the file tells them apart: {"object": ...}
  // names an object of the scene, {"template": ...} names a template.
  engine::Ref<engine::Object> other;
  // Typed to a component, so the file must give both the object and the component class on it.
  engine::Ref<Everything> otherComponent;
  engine::Ref<engine::Object> spawn;
};

class Part : public engine::Component {
 public:
  int hp = 0;
  engine::Ref<engine::Object> head;  // a part of the same template
};

class Counter : public engine::Component {
 public:
  // Not registered as a field, so content cannot set it; a loaded Counter starts at 0 and changes
  // only through its operations or directly from a test.
  int total = 0;
  void Add(int n) { total += n; }
  void Reset() { total = 0; }
};

class Clicker : public engine::Component {
 public:
  engine::WiredEvent<> onClick;
};

// Runs on every SetUp, which the failure tests also call once per case, so the global registries
// receive the same names many times in one process. Keep the registrations repeatable.
void RegisterTestClasses() {
  auto& r = engine::ClassRegistry::Global();
  // These names are the accepted spellings in JSON, and the expected error text lists them as
  // "Mine, Chop, Harvest". Adding or renaming one means changing that text too.
  engine::EnumRegistry::Global().Register<Tool>(
      "Tool", {{"Mine", Tool::Mine}, {"Chop", Tool::Chop}, {"Harvest", Tool::Harvest}});
  r.Register<TestItem>("TestItem")
      .Field("Name", &TestItem::Name)
      .Field("requiredTool", &TestItem::requiredTool)
      .Field("takesSpace", &TestItem::takesSpace)
      .Field("flight", &TestItem::flight);
  r.Register<Cost>("TestCost").Field("type", &Cost::type).Field("Count", &Cost::Count);
  // A field added here also needs an entry in kEverythingFields, or the round trip does not
  // exercise it.
  r.Register<Everything>("Everything")
      .Field("flag", &Everything::flag)
      .Field("count", &Everything::count)
      .Field("speed", &Everything::speed)
      .Field("label", &Everything::label)
      .Field("tool", &Everything::tool)
      .Field("size", &Everything::size)
      .Field("offset", &Everything::offset)
      .Field("tint", &Everything::tint)
      .Field("turn", &Everything::turn)
      .Field("curve", &Everything::curve)
      .Field("list", &Everything::list)
      .Field("table", &Everything::table)
      .Field("cost", &Everything::cost)
      .Field("costs", &Everything::costs)
      .Field("item", &Everything::item)
      .Field("other", &Everything::other)
      .Field("otherComponent", &Everything::otherComponent)
      .Field("spawn", &Everything::spawn);
  // Add takes an int, so a wired "argument" is read as an integer and the text "five" is refused
  // at load. Reset takes nothing, and its wired entry has no argument.
  r.Register<Counter>("Counter").Operation("Add", &Counter::Add).Operation("Reset", &Counter::Reset);
  r.Register<Clicker>("Clicker").Field("onClick", &Clicker::onClick);
  r.Register<Part>("Part").Field("hp", &Part::hp).Field("head", &Part::head);
}

class ContentTest : public ::testing::Test {
 protected:
  // Leaves a folder that lacks only templates/Log.json. The failure tests call it by hand after
  // deleting the folder, so it must not depend on running just once.
  void SetUp() override {
    RegisterTestClasses();
    Write("scenes/build.json", {{"scenes", {"World"}}});
    // json::array() is spelled out because empty braces would not produce an empty JSON array.
    Write("scenes/World.json", {{"objects", json::array()}});
    Write("items/wood.json", WoodFile());
  }

  // Serves both as the file's content and as the expected output of WriteAsset, so it lists all
  // four registered fields of TestItem.
  static json WoodFile() {
    return {{"class", "TestItem"},
            {"id", "items/wood"},
            {"fields",
             {{"Name", "Wood"}, {"requiredTool", "Chop"}, {"takesSpace", true}, {"flight", {{"template", "Log"}}}}}};
  }

  void Write(const std::string& rel, const json& j) { WriteText(rel, j.dump(2)); }
  // Takes the text as it stands, which lets a test write broken JSON or numbers in an exact
  // spelling. An existing file is replaced, so a test can overwrite what SetUp wrote.
  void WriteText(const std::string& rel, const std::string& text) {
    const auto path = root() / rel;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // load reads it.
    std::ofstream(path) << text;
  }
  // The last folder is named "content" because the expected messages name files as "content/...".
  // The temporary directory around it leaves room for a file outside the content folder.
  std::filesystem::path root() const { return dir.path() / "content"; }

  // Fills the fixture's own registry, which is why tests can look up assets afterwards. Loads that
  // are expected to fail use a separate registry instead.
  std::unique_ptr<engine::Content> Load() { return engine::Content::Load(root(), runtime, assets); }

  // Declared first and therefore destroyed last, after the registry and the runtime.
  testsupport::TempDir dir;
  engine::Runtime runtime;
  engine::AssetRegistry assets;
};

// Used as input and as expected output. The fractions, such as 2.5, 0.25 and 0.75, are exact in
// binary, so storing them as float loses nothing. The list 3, 1, 2 is unsorted to show that order
// is kept, the label contains quotes that need escaping, and the second cost has a null reference.
// The rotation is given as three numbers although the member is a quaternion.
const json kEverythingFields = {
    {"flag", true},
    {"count", -7},
    {"speed", 2.5},
    {"label", "forty \"two\""},
    {"tool", "Harvest"},
    {"size", {1.5, 2.0}},
    {"offset", {0.25, -1.0, 3.0}},
    {"tint", {0.5, 0.25, 1.0, 0.75}},
    {"turn", {10.0, 20.0, 30.0}},
    {"curve", {{0.0, 0.0, 0.0, 1.0}, {1.0, 2.0, 1.0, 0.0}}},
    {"list", {3, 1, 2}},
    {"table", {{"a", 1.0}, {"b", 0.5}}},
    {"cost", {{"type", {{"asset", "items/wood"}}}, {"Count", 20}}},
    {"costs", {{{"type", {{"asset", "items/wood"}}}, {"Count", 3}}, {{"type", nullptr}, {"Count", 0}}}},
    {"item", {{"asset", "items/wood"}}},
    {"other", {{"object", "Target"}}},
    {"otherComponent", {{"object", "Target"}, {"component", "Everything"}}},
    {"spawn", {{"template", "Log"}}},
};

// Holder refers to Target, which stands after it in the file, so this also proves that references
// to later objects resolve.
TEST_F(ContentTest, EveryFieldTypeLoadsAndWritesBackWhatTheFileSays) {
  Write("templates/Log.json", {{"components", {{{"class", "Part"}, {"fields", {{"hp", 3}}}}}}});
  Write("scenes/World.json",
        {{"objects",
          {{{"name", "Holder"}, {"components", {{{"class", "Everything"}, {"fields", kEverythingFields}}}}},
           {{"name", "Target"}, {"position", {1, 2, 3}}, {"components", {{{"class", "Everything"}}}}}}}});
  auto content = Load();

  auto* wood = assets.Find<TestItem>("items/wood");
  ASSERT_NE(wood, nullptr);
  EXPECT_EQ(wood->requiredTool, Tool::Chop);
  // The reference is the template object itself, not a copy made from it.
  EXPECT_EQ(wood->flight.get(), content->FindTemplate("Log"));
  EXPECT_TRUE(testsupport::SameJson(engine::WriteAsset(*wood), WoodFile())) << engine::WriteAsset(*wood).dump();

  auto scene = runtime.NewScene("World", 2);
  content->BuildScene("World", *scene);
  engine::Object* holder = scene->Find("Holder", true);
  ASSERT_NE(holder, nullptr);
  auto* e = holder->GetComponent<Everything>();
  // References must be written back by name, in the same form the file used, for this to match.
  EXPECT_TRUE(testsupport::SameJson(engine::WriteFields(*e), kEverythingFields)) << engine::WriteFields(*e).dump();
  // Both objects carry an Everything, so the position (1, 2, 3) is what proves the reference
  // reached Target's component and not Holder's own.
  EXPECT_EQ(e->otherComponent->object().transform().position(), engine::Vec3(1, 2, 3));
  // The second key begins 1.0, 2.0: at time 1 the curve has the value 2.
  EXPECT_FLOAT_EQ(e->curve.Evaluate(1.0f), 2.0f);
}

// The first override has no "object" and so applies to the copy's root, where hp goes from 3 to 9.
// The second names Head, where hp goes from the default 0 to 1.
TEST_F(ContentTest, CopiesInAScenePointAtTheirOwnPartsAndTakeOverrides) {
  Write("templates/Log.json",
        {{"components", {{{"class", "Part"}, {"fields", {{"hp", 3}, {"head", {{"object", "Head"}}}}}}}},
         {"children", {{{"name", "Head"}, {"components", {{{"class", "Part"}}}}}}}});
  Write("scenes/World.json", {{"objects",
                               {{{"name", "Island"}},
                                {{"copy", "Log"},
                                 {"name", "Log_1"},
                                 {"parent", "Island"},
                                 {"position", {5, 0, 0}},
                                 {"overrides",
                                  {{{"component", "Part"}, {"fields", {{"hp", 9}}}},
                                   {{"object", "Head"}, {"component", "Part"}, {"fields", {{"hp", 1}}}}}}}}}});
  auto content = Load();
  auto scene = runtime.NewScene("World", 2);
  content->BuildScene("World", *scene);
  engine::Object* log = scene->Find("Log_1", true);
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->parent()->name(), "Island");
  EXPECT_EQ(log->transform().localPosition(), engine::Vec3(5, 0, 0));
  auto* part = log->GetComponent<Part>();
  EXPECT_EQ(part->hp, 9);
  ASSERT_TRUE(part->head);
  // The template's Head would also be a non-null reference, so the scene it belongs to is checked
  // to show that the copy was pointed at its own part.
  EXPECT_EQ(&part->head->scene(), scene.get()) << "the copy's head, not the template's";
  EXPECT_EQ(part->head->GetComponent<Part>()->hp, 1);
  EXPECT_EQ(content->FindTemplate("Log")->GetComponent<Part>()->hp, 3) << "the template keeps its values";
}

// Two kinds of path meet here. A child's "parent" is relative to the copy ("Head/Eye"), while an
// object reference starts at the scene object's name ("Log_1/Head/Eye/Glasses"). The reference
// names an object listed further down, so it can resolve only after the children are placed. Tail
// has no "parent" and lands directly under the copy.
TEST_F(ContentTest, ACopyTakesComponentsAndObjectsOfItsPlaceEvenUnderItsParts) {
  Write("templates/Log.json", {{"children", {{{"name", "Head"}, {"children", {{{"name", "Eye"}}}}}}}});
  Write("scenes/World.json",
        {{"objects",
          {{{"copy", "Log"},
            {"name", "Log_1"},
            {"components",
             {{{"class", "Part"}, {"fields", {{"hp", 4}, {"head", {{"object", "Log_1/Head/Eye/Glasses"}}}}}}}},
            {"children",
             {{{"name", "Glasses"}, {"parent", "Head/Eye"}, {"components", {{{"class", "Part"}}}}},
              {{"name", "Tail"}}}}}}}});
  auto content = Load();
  auto scene = runtime.NewScene("World", 2);
  content->BuildScene("World", *scene);
  engine::Object* log = scene->Find("Log_1", true);
  ASSERT_NE(log, nullptr);
  auto* part = log->GetComponent<Part>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->hp, 4);
  // The path starts below the copy's root, so the name Log_1 is not part of it.
  engine::Object* glasses = log->FindChild("Head/Eye/Glasses");
  ASSERT_NE(glasses, nullptr);
  EXPECT_EQ(part->head.get(), glasses);
  EXPECT_NE(log->FindChild("Tail"), nullptr);
  EXPECT_EQ(content->FindTemplate("Log")->FindChild("Head/Eye/Glasses"), nullptr) << "the template is unchanged";
}

TEST_F(ContentTest, WiredEventInAFileCallsTheNamedOperationsWithTheirArguments) {
  // Score is called twice, 5 + 2 = 7, so a lost call or argument changes the total.
  const json onClick = {{{"object", "Score"}, {"component", "Counter"}, {"method", "Add"}, {"argument", 5}},
                        {{"object", "Score"}, {"component", "Counter"}, {"method", "Add"}, {"argument", 2}},
                        {{"object", "Other"}, {"component", "Counter"}, {"method", "Reset"}}};
  Write("templates/Log.json", {{"name", "Log"}});
  Write("scenes/World.json",
        {{"objects",
          {{{"name", "Button"}, {"components", {{{"class", "Clicker"}, {"fields", {{"onClick", onClick}}}}}}},
           {{"name", "Score"}, {"components", {{{"class", "Counter"}}}}},
           {{"name", "Other"}, {"components", {{{"class", "Counter"}}}}}}}});
  auto content = Load();
  auto scene = runtime.NewScene("World", 2);
  content->BuildScene("World", *scene);
  auto* other = scene->Find("Other", true)->GetComponent<Counter>();
  // Starts away from 0, because otherwise the final check for 0 would pass even if Reset were not
  // called.
  other->total = 4;
  scene->Find("Button", true)->GetComponent<Clicker>()->onClick.Invoke();
  EXPECT_EQ(scene->Find("Score", true)->GetComponent<Counter>()->total, 7);
  EXPECT_EQ(other->total, 0);
  // The Reset entry must come back without an "argument", just as the file had it.
  EXPECT_TRUE(testsupport::SameJson(
      engine::WriteFields(*scene->Find("Button", true)->GetComponent<Clicker>())["onClick"], onClick));
}

// One broken file and the error it must cause. An empty path means that the message points at no
// place inside the JSON.
struct BadCase {
  // Shown through SCOPED_TRACE, so a failing check tells which row of the table it came from.
  const char* what;
  const char* file;    // relative to content/
  std::string text;    // the file's text
  const char* shown;   // file named in the message
  std::string path;    // JSON pointer named in the message
  const char* reason;  // part of the reason
};

// Uses an id of its own, so it does not clash with the wood item from SetUp.
json Item(json fields) { return {{"class", "TestItem"}, {"id", "items/stone"}, {"fields", std::move(fields)}}; }

// An array nested `levels` deep: [[[...]]].
json Nested(int levels) {
  // Starts at one level and wraps once per round: levels 3 gives [], [[]], [[[]]]. The case with
  // 120 levels places it in "Name". The file's object is level 1, "fields" level 2 and the
  // outermost array level 3, so 98 steps of "/0" reach level 101, the first one past the limit of
  // 100.
  json j = json::array();
  for (int i = 1; i < levels; ++i) j = json::array({j});
  return j;
}

// An object with `levels` levels of single children below it, the deepest one copying a template.
json NestedCopies(const std::string& copied, int levels) {
  // Builds from the inside out, so the highest number is outermost. With 2 levels, Level1 holds
  // Level0, which holds the copy, and the copy sits at /children/0/children/0.
  json j = {{"copy", copied}};
  for (int i = 0; i < levels; ++i) j = {{"name", "Level" + std::to_string(i)}, {"children", {j}}};
  return j;
}
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// A scene whose one object carries an Everything with one field set to text as written.
std::string EverythingWith(const std::string& field, const std::string& value) {
  // The value is pasted in as text, so the loader sees the exact digits of numbers such as
  // 18446744073709551615. The first literal ends with the quote that opens the field name.
  return R"({"objects": [{"name": "A", "components": [{"class": "Everything", "fields": {")" + field + "\": " + value +
         "}}]}]}";
}

TEST_F(ContentTest, BadFilesNameTheFileTheJsonPathAndTheReason) {
  Write("templates/Log.json", {{"name", "Log"}});
  // Number cases sit at or beyond the edges: -2147483649 is one below the smallest int,
  // 9223372036854775808 is one above the largest signed 64-bit value, and 1e39 fits a double but
  // not a float. In the cases with two clashing files, the later one in path order is blamed:
  // wood2.json sorts after wood.json, and scenes/more after scenes/World.json because capitals
  // sort before small letters.
  const std::vector<BadCase> cases = {
      {"broken JSON", "items/stone.json", "{\"class\": \"TestItem\",", "content/items/stone.json", "", "broken JSON"},
      {"unknown class", "items/stone.json", json{{"class", "Nope"}, {"id", "x"}}.dump(), "content/items/stone.json",
       "/class", "unknown class 'Nope'"},
      {"unknown field", "items/stone.json", Item({{"Nmae", "Stone"}}).dump(), "content/items/stone.json",
       "/fields/Nmae", "unknown field 'Nmae' of TestItem"},
      {"wrong type", "items/stone.json", Item({{"takesSpace", "yes"}}).dump(), "content/items/stone.json",
       "/fields/takesSpace", "expected true or false"},
      {"unknown enumeration name", "items/stone.json", Item({{"requiredTool", "Dig"}}).dump(),
       "content/items/stone.json", "/fields/requiredTool", "'Dig' is not a Tool (one of Mine, Chop, Harvest)"},
      {"dangling asset reference", "scenes/World.json",
       json{{"objects",
             {{{"name", "A"},
               {"components", {{{"class", "Everything"}, {"fields", {{"item", {{"asset", "items/gold"}}}}}}}}}}}}
           .dump(),
       "content/scenes/World.json", "/objects/0/components/0/fields/item/asset", "no asset 'items/gold'"},
      {"dangling object reference", "scenes/World.json",
       json{{"objects",
             {{{"name", "A"},
               {"components", {{{"class", "Everything"}, {"fields", {{"other", {{"object", "Ghost"}}}}}}}}}}}}
           .dump(),
       "content/scenes/World.json", "/objects/0/components/0/fields/other/object", "no object 'Ghost'"},
      {"duplicate id", "items/wood2.json", json{{"class", "TestItem"}, {"id", "items/wood"}}.dump(),
       "content/items/wood2.json", "/id", "taken already by content/items/wood.json"},
      {"template that contains itself", "templates/Loop.json", json{{"children", {{{"copy", "Loop"}}}}}.dump(),
       "content/templates/Loop.json", "/children/0/copy", "template 'Loop' contains itself"},
      {"missing scene of the build", "scenes/build.json", json{{"scenes", {"World", "Nowhere"}}}.dump(),
       "content/scenes/build.json", "/scenes/1", "no scene file scenes/Nowhere.json"},
      {"empty build list", "scenes/build.json", json{{"scenes", json::array()}}.dump(), "content/scenes/build.json",
       "/scenes", "the build lists no scene"},
      {"second scene of one name", "scenes/more/World.json", json{{"objects", json::array()}}.dump(),
       "content/scenes/more/World.json", "", "a scene named 'World' is also in content/scenes/World.json"},
      {"number too large for a double", "items/stone.json", "{\"class\": \"TestItem\",\n \"id\": 1e400}",
       "content/items/stone.json", "", "the number 1e400 is too large at line 2, column 8"},
      {"values nested past the limit", "items/stone.json", Item({{"Name", Nested(120)}}).dump(),
       "content/items/stone.json", "/fields/Name" + Repeat("/0", 98), "values nest deeper than 100 levels"},
      {"copies nested past the object limit", "templates/Tower.json", NestedCopies("Stack", 30).dump(),
       "content/templates/Tower.json", Repeat("/children/0", 30) + "/copy", "objects nest deeper than 64 levels"},
      {"wired operation given an argument of the wrong type", "scenes/World.json",
       json{{"objects",
             {{{"name", "A"},
               {"components",
                {{{"class", "Counter"}},
                 {{"class", "Clicker"},
                  {"fields",
                   {{"onClick",
                     {{{"object", "A"}, {"component", "Counter"}, {"method", "Add"}, {"argument", "five"}}}}}}}}}}}}}
           .dump(),
       "content/scenes/World.json", "/objects/0/components/1/fields/onClick/0/argument", "expected an integer"},
      {"object under a part the copy lacks", "scenes/World.json",
       json{{"objects", {{{"copy", "Log"}, {"children", {{{"name", "Hat"}, {"parent", "Head"}}}}}}}}.dump(),
       "content/scenes/World.json", "/objects/0/children/0/parent", "the copy has no part 'Head'"},
      {"integer past 64 bits unsigned", "scenes/World.json", EverythingWith("count", "18446744073709551615"),
       "content/scenes/World.json", "/objects/0/components/0/fields/count",
       "integer 18446744073709551615 is out of range (-2147483648 to 2147483647)"},
      {"integer 2^63", "scenes/World.json", EverythingWith("count", "9223372036854775808"), "content/scenes/World.json",
       "/objects/0/components/0/fields/count", "integer 9223372036854775808 is out of range"},
      {"integer just past an int", "scenes/World.json", EverythingWith("count", "-2147483649"),
       "content/scenes/World.json", "/objects/0/components/0/fields/count", "integer -2147483649 is out of range"},
      {"whole double past an int", "scenes/World.json", EverythingWith("count", "1.7976931348623157e308"),
       "content/scenes/World.json", "/objects/0/components/0/fields/count",
       "integer 1.7976931348623157e+308 is out of range (-2147483648 to 2147483647)"},
      {"float field past a float", "scenes/World.json", EverythingWith("speed", "1e39"), "content/scenes/World.json",
       "/objects/0/components/0/fields/speed", "1e+39 is out of the range of a float (at most 3.4028235e+38 either way)"},
      {"vector part past a float", "scenes/World.json", EverythingWith("offset", "[0, -1e39, 0]"),
       "content/scenes/World.json", "/objects/0/components/0/fields/offset/1", "out of the range of a float"},
      {"component of the wrong kind", "scenes/World.json",
       json{{"objects", {{{"name", "A"}, {"components", {{{"class", "TestItem"}}}}}}}}.dump(),
       "content/scenes/World.json", "/objects/0/components/0/class", "'TestItem' is not a component class"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder per case: the good files, then the bad one.
    std::filesystem::remove_all(root());
    SetUp();
    // The wood item and several of the cases refer to Log, and SetUp does not write it.
    Write("templates/Log.json", {{"name", "Log"}});
    // Stack is 41 objects deep with its Log copy, and Tower copies it 30 levels down, so 30 + 41 =
    // 71 passes the limit of 64 although neither file does so alone. One deep file could not show
    // this: each level costs an object and an array, so 65 objects would hit the limit of 100 JSON
    // levels first.
    Write("templates/Stack.json", NestedCopies("Log", 40));
    // Must come last, since several cases replace a good file such as scenes/World.json that SetUp
    // has just written.
    WriteText(c.file, c.text);
    // A new registry per case, so nothing registered by an earlier case carries over.
    engine::AssetRegistry fresh;
    try {
      engine::Content::Load(root(), runtime, fresh);
      // Reached only when the load succeeds. It records a failure without leaving the loop, so the
      // remaining cases still run.
      ADD_FAILURE() << "loaded without complaint";
    } catch (const engine::ContentError& e) {
      // File and path must match exactly, while the reason only has to contain the expected part.
      EXPECT_EQ(e.file(), c.shown);
      EXPECT_EQ(e.jsonPath(), c.path);
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
    }
  }
}

}  // namespace

// Large folders are read on several threads; what loads, and which broken file is named, must not
// depend on which thread finishes first.
TEST_F(ContentTest, AManyFileFolderLoadsInPathOrderAndNamesTheFirstBrokenFile) {
  Write("templates/Log.json", {{"name", "Log"}});
  // The leading zero makes path order equal to number order: 9 becomes "09" and sorts before "12".
  // This holds for up to 100 items.
  auto itemName = [](int i) { return "items/many/" + std::string(i < 10 ? "0" : "") + std::to_string(i); };
  for (int i = 0; i < 60; ++i)
    Write(itemName(i) + ".json",
          {{"class", "TestItem"}, {"id", itemName(i)}, {"fields", {{"Name", std::to_string(i)}}}});
  {
    // Kept in a scope of its own, so this content is gone before the files are broken and loaded
    // again.
    const auto content = Load();
    for (int i = 0; i < 60; ++i) {
      const auto* item = assets.Find<TestItem>(itemName(i));
      ASSERT_NE(item, nullptr) << itemName(i);
      EXPECT_EQ(item->Name, std::to_string(i));
    }
  }
  // The later broken file is the smaller one, and so the likelier to be parsed first.
  WriteText("items/many/12.json", std::string(200000, ' ') + "{\"class\": \"TestItem\",");
  // A single character, against 200,000 spaces in front of the error in item 12.
  WriteText("items/many/47.json", "{");
  // Repeated because thread timing varies; a single round could name the right file by luck.
  for (int round = 0; round < 5; ++round) {
    engine::AssetRegistry fresh;
    try {
      engine::Content::Load(root(), runtime, fresh);
      ADD_FAILURE() << "loaded without complaint";
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.file(), "content/items/many/12.json");
    }
  }
}

namespace {

// Text of a template with `levels` levels of children, written without building the JSON value.
std::string DeepChildrenText(int levels) {
  // With 1 level the text is {"name": "A", "children": [{"name": "B"}]}. Each level adds an object
  // and an array, so 20,000 levels nest about 40,000 deep in JSON.
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"name": "A", "children": [)";
  text += R"({"name": "B"})";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text;
}

TEST_F(ContentTest, ContentThatWouldExhaustTheStackOrLeaveTheFolderIsRefused) {
  struct Case {
    const char* what;
    // A function rather than a text, because one case creates a link instead of writing a file. It
    // runs after the good folder is in place.
    std::function<void()> make;
    std::string shown;
    std::string reason;
  };
  // Lies beside the content folder, so deleting that folder between cases leaves it alone. It
  // holds a well-formed item, so its JSON gives no cause for refusal.
  const std::filesystem::path outside = dir.path() / "outside.json";
  std::ofstream(outside) << WoodFile().dump();
  const std::vector<Case> cases = {
      {"20,000 nested children", [&] { WriteText("templates/Deep.json", DeepChildrenText(20000)); },
       "content/templates/Deep.json", "values nest deeper than 100 levels"},
      {"200,000 nested arrays in a field",
       [&] {
         WriteText("items/deep.json", R"({"class": "TestItem", "id": "items/deep", "fields": {"Name": )" +
                                          std::string(200000, '[') + std::string(200000, ']') + "}}");
       },
       "content/items/deep.json", "values nest deeper than 100 levels"},
      {"a link to a file outside", [&] { std::filesystem::create_symlink(outside, root() / "items" / "linked.json"); },
       "content/items/linked.json", "outside the content folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes a link itself and not the file it points to.
    std::filesystem::remove_all(root());
    // Also recreates the items folder, which must exist before the link can be made in it.
    SetUp();
    Write("templates/Log.json", {{"name", "Log"}});
    c.make();
    engine::AssetRegistry fresh;
    try {
      engine::Content::Load(root(), runtime, fresh);
      ADD_FAILURE() << "loaded without complaint";
    } catch (const engine::ContentError& e) {
      // Only file and reason are compared here; the table has no JSON path.
      EXPECT_EQ(e.file(), c.shown);
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
    }
  }
}

}  // namespace
