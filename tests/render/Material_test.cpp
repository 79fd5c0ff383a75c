// Materials: named properties, per-renderer overrides, own copies, and the standard materials.

#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Content.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameClassList.h"
#include "support/FrameworkFixture.h"

namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::Vec2;
using engine::Vec4;

// Each test builds its renderers on materials it made itself, except the last one, which reads the
// real content folder.
class MaterialTest : public testsupport::FrameworkFixture {
 protected:
  // The renderer points at the caller's material and does not copy it, so two calls with one
  // material give two renderers that share it. The tests rely on this to show what leaks from one
  // to the other and what does not.
  MeshRenderer& Soldier(const std::string& name, Material& material) {
    auto& r = CreateObject(name).AddComponent<MeshRenderer>();
    r.material = &material;
    return r;
  }
};

// Lookup goes from the renderer's own properties to the material and then to the fallback given by
// the caller. For _Alpha that gives 0.8 on the hit renderer and 0 on the other; _Rim is set in
// neither place and gives the 0.25 passed in.
TEST_F(MaterialTest, ARenderersOverridesChangeOnlyThatRendererAndFallBackToTheMaterial) {
  Material& flash = CreateAsset<Material>("Materials/SoldierFlash");
  flash.shader = engine::ShaderKind::Overlay;
  flash.SetFloat("_Alpha", 0.f);
  flash.SetColor("_Col", Vec4(1.f));
  MeshRenderer& hit = Soldier("Hit", flash);
  MeshRenderer& other = Soldier("Other", flash);

  hit.properties.SetFloat("_Alpha", 0.8f);
  hit.properties.SetColor("_Col", Vec4(1.f, 0.f, 0.f, 1.f));
  EXPECT_FLOAT_EQ(hit.Resolve().Float("_Alpha", 1.f), 0.8f);
  EXPECT_EQ(hit.Resolve().Color("_Col"), Vec4(1.f, 0.f, 0.f, 1.f));
  // The fallback of 1 differs from the expected 0 on purpose of the check: a lost material value
  // would show up as 1 and fail.
  EXPECT_FLOAT_EQ(other.Resolve().Float("_Alpha", 1.f), 0.f) << "the other soldier does not flash";
  EXPECT_FLOAT_EQ(flash.GetFloat("_Alpha", 1.f), 0.f) << "the shared material is untouched";
  EXPECT_FLOAT_EQ(hit.Resolve().Float("_Rim", 0.25f), 0.25f) << "unset anywhere: the fallback";

  // An overlay of the renderer resolves against the same overrides.
  Material& silhouette = CreateAsset<Material>("Materials/ItemSilhouatte");
  silhouette.SetFloat("_Alpha", 0.5f);
  hit.AddOverlay(silhouette);
  // Resolve with a material argument takes that material as the base in place of the renderer's
  // own. The renderer's 0.8 still wins over the silhouette's 0.5, while the other renderer, which
  // has no overrides, gets 0.5.
  EXPECT_FLOAT_EQ(hit.Resolve(&silhouette).Float("_Alpha"), 0.8f);
  EXPECT_FLOAT_EQ(other.Resolve(&silhouette).Float("_Alpha"), 0.5f);
}

TEST_F(MaterialTest, AnOwnMaterialIsACopyThatOnlyItsRendererDraws) {
  Material& shared = CreateAsset<Material>("Materials/Belt");
  shared.pattern = engine::TexturePattern::Stripes;
  shared.SetTextureOffset("_MainTex", Vec2(0.f));
  MeshRenderer& moving = Soldier("Belt_1", shared);
  MeshRenderer& still = Soldier("Belt_2", shared);

  // The first call makes the copy and puts it in the renderer's material slot; later calls return
  // that same copy. Pattern and offset are set on the shared material beforehand, so the copy can
  // be seen to carry them over.
  Material& own = moving.OwnMaterial();
  EXPECT_NE(&own, &shared);
  EXPECT_EQ(&moving.OwnMaterial(), &own) << "made once";
  EXPECT_EQ(moving.material.get(), &own);
  EXPECT_EQ(own.pattern, engine::TexturePattern::Stripes);
  own.SetTextureOffset("_MainTex", Vec2(0.5f, 0.f));
  EXPECT_EQ(shared.GetTextureOffset("_MainTex"), Vec2(0.f));
  EXPECT_EQ(still.material.get(), &shared);
  EXPECT_EQ(assets.Find("Materials/Belt"), &shared) << "the copy is known to no registry";

  // A sprite without a material gets its own copy of the standard sprite material.
  auto& bar = CreateObject("HPBar").AddComponent<engine::SpriteRenderer>();
  // No material was assigned to this renderer, so the copy has to come from a default, recognised
  // here by its Unlit shader.
  Material& fill = bar.OwnMaterial();
  fill.SetFloat("_Fill", -0.5f);
  EXPECT_EQ(fill.shader, engine::ShaderKind::Unlit);
  EXPECT_FLOAT_EQ(bar.Resolve().Float("_Fill", 1.f), -0.5f) << "passed on unclamped";
}

// Overlay replaces only an Opaque request and keeps Additive, Glow turns Opaque into Additive, and
// Lit leaves Opaque as it is.
TEST_F(MaterialTest, OverlaysAndGlowsAlwaysBlend) {
  struct Case {
    engine::ShaderKind shader;
    engine::BlendMode asked;
    engine::BlendMode drawn;
  };
  using engine::BlendMode;
  using engine::ShaderKind;
  for (const Case& c : {Case{ShaderKind::Lit, BlendMode::Opaque, BlendMode::Opaque},
                        Case{ShaderKind::Overlay, BlendMode::Opaque, BlendMode::Alpha},
                        Case{ShaderKind::Overlay, BlendMode::Additive, BlendMode::Additive},
                        Case{ShaderKind::Glow, BlendMode::Opaque, BlendMode::Additive}}) {
    Material m;
    m.shader = c.shader;
    m.blend = c.asked;
    // Scoped enums have no stream output of their own, hence the casts to int in the message.
    EXPECT_EQ(m.EffectiveBlend(), c.drawn) << static_cast<int>(c.shader) << "/" << static_cast<int>(c.asked);
  }
}

TEST_F(MaterialTest, TheStandardMaterialsLoadFromTheContentFolderByTheirResourcePaths) {
  game::RegisterGameClasses(engine::ClassRegistry::Global());
  // The game's classes are registered before the content is loaded, and the result is held in a
  // local until the last lookup is done.
  auto content = engine::Content::Load(HL_CONTENT_DIR, runtime, assets);
  struct Case {
    const char* path;
    engine::ShaderKind shader;
  };
  for (const Case& c : {Case{"Materials/Lit", engine::ShaderKind::Lit}, Case{"Materials/Unlit", engine::ShaderKind::Unlit},
                        Case{"Materials/SoldierFlash", engine::ShaderKind::Overlay},
                        Case{"Materials/ItemSilhouatte", engine::ShaderKind::Overlay},
                        Case{"GlowLine", engine::ShaderKind::Glow}}) {
    const Material* m = Material::Load(c.path);
    // A failed ASSERT leaves the test, which protects the dereference below as well as the
    // unchecked Load calls after the loop, since their paths are among these cases.
    ASSERT_NE(m, nullptr) << c.path;
    EXPECT_EQ(m->shader, c.shader) << c.path;
  }
  const Material* flash = Material::Load("Materials/SoldierFlash");
  EXPECT_FLOAT_EQ(flash->GetFloat("_Alpha", 1.f), 0.f) << "a soldier shows no flash until hit";
  EXPECT_TRUE(flash->HasColor("_Col"));
  EXPECT_EQ(Material::Load("GlowLine")->GetVector("_ScreenBound", Vec4(1.f)), Vec4(0.f)) << "no glow until a sweep";
}

}  // namespace
