// Content files place the renderer's components by their registered field names.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/EngineClassList.h"
#include "engine/assets/LoadContext.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderClassList.h"
#include "support/FrameworkFixture.h"

namespace {

using nlohmann::json;

class RenderClassesTest : public testsupport::FrameworkFixture {
 protected:
  // Registration has to come before any Load, which looks the component's ClassInfo up in the same
  // global registry.
  RenderClassesTest() { engine::RegisterEngineClasses(engine::ClassRegistry::Global()); }

  // Reads content fields into a component the way the content loader does.
  template <class T>
  T& Load(const json& fields) {
    auto& component = CreateObject("Thing").AddComponent<T>();
    const engine::ClassInfo& info = *engine::ClassRegistry::Global().ClassOf(component);
    engine::LoadContext ctx("content/templates/Thing.json", &assets);
    for (const auto& [key, value] : fields.items()) {
      // A key with no registered field throws instead of being skipped, so a misspelt name in a
      // test cannot pass as a default value.
      const engine::FieldInfo* field = info.FindField(key);
      if (!field) throw engine::ContentError(ctx.file(), "/" + key, "unknown field");
      // Needs a name, so that it lives to the end of this pass: the key belongs to the context's
      // path only while its own field is read, and an error thrown by read can point at "/shape".
      engine::LoadContext::Step step(ctx, key);
      field->read(info.view(component), value, ctx);
    }
    // Comes after the loop, so work the readers put off runs with all the fields read, and before
    // the test looks at the component.
    ctx.RunDeferred();
    return component;
  }
};

TEST_F(RenderClassesTest, AMeshRendererLoadsItsShapeSizeColourAndMaterialByName) {
  engine::Material& lit = CreateAsset<engine::Material>("Materials/Lit");
  engine::Material& flash = CreateAsset<engine::Material>("Materials/SoldierFlash");
  // The json library takes a braced list of pairs that start with a string as an object, and other
  // lists as arrays. So {{"asset", ...}} is an object, one more pair of braces makes overlays an
  // array of one, and {1, 2, 1} is three numbers.
  auto& r = Load<engine::MeshRenderer>({{"shape", "Sphere"},
                                        {"size", {1, 2, 1}},
                                        {"color", "#3A9A3A"},
                                        {"material", {{"asset", "Materials/Lit"}}},
                                        {"overlays", {{{"asset", "Materials/SoldierFlash"}}}},
                                        {"castShadow", true}});
  EXPECT_EQ(r.shape, engine::MeshShape::Sphere);
  EXPECT_EQ(r.size, engine::Vec3(1.f, 2.f, 1.f));
  // The middle pair of digits, 9A, is green: 154 / 255 is about 0.604.
  EXPECT_NEAR(r.color.y, 0x9A / 255.f, 1e-6f);
  // Compares addresses: the name must lead to the very asset created above, not to an equal one.
  EXPECT_EQ(r.material.get(), &lit);
  ASSERT_EQ(r.overlays.size(), 1u);
  EXPECT_EQ(r.overlays[0].get(), &flash);
  EXPECT_TRUE(r.castShadow);
}

TEST_F(RenderClassesTest, AParticleSystemTakesRangesAsOneNumberOrTwoAndColourKeys) {
  auto& ps = Load<engine::ParticleSystem>({{"startSpeed", {1, 3}},
                                           {"startLifetime", 0.5},
                                           {"shape", "Cone"},
                                           {"colorOverLifetime", {{{"time", 0}, {"color", "#FFFFFF"}},
                                                                  {{"time", 1}, {"color", "#FFFFFF00"}}}}});
  EXPECT_EQ(ps.startSpeed.min, 1.f);
  EXPECT_EQ(ps.startSpeed.max, 3.f);
  // A single number fills both ends of the range.
  EXPECT_EQ(ps.startLifetime.min, ps.startLifetime.max);
  EXPECT_EQ(ps.shape, engine::ParticleShape::Cone);
  ASSERT_EQ(ps.colorOverLifetime.size(), 2u);
  // Eight digits carry the alpha in the last pair, here 00.
  EXPECT_EQ(ps.colorOverLifetime[1].color.w, 0.f);
}

TEST_F(RenderClassesTest, BadValuesFailWithThePlaceAndTheReason) {
  struct Case {
    json fields;
    std::string path;
    std::string reason;
  };
  for (const Case& c : {Case{{{"shape", "Donut"}}, "/shape", "Box, Sphere, Cylinder, Cone, Capsule, Plane"},
                        Case{{{"startSpeed", {3, 1}}}, "/startSpeed", "minimum is above the maximum"},
                        Case{{{"startSize", "big"}}, "/startSize", "a number or [min, max]"}}) {
    try {
      // Both components have a shape field, but the names in the expected reason are those of the
      // mesh renderer.
      if (c.path == "/shape")
        Load<engine::MeshRenderer>(c.fields);
      else
        Load<engine::ParticleSystem>(c.fields);
      // Reached only when Load did not throw. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << c.fields.dump() << " loaded";
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.jsonPath(), c.path);
      // The path must match exactly, the reason only has to contain the expected words.
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
    }
  }
}

}  // namespace
