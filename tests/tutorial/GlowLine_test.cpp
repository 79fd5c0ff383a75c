// The glow sweep: a private copy of the "GlowLine" material over the object's meshes, sliding its
// glow across the object's screen rectangle once.

#include "game/tutorial/GlowLine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "support/FrameworkFixture.h"

namespace {

using game::GlowLine;

// Places a forge straight ahead of a tagged camera, with one renderer on it and another on a child
// roof, and registers the shared material that the component copies. Each test adds the component
// through Create, starts a sweep with Glow where it needs one, and steps time with Frame. Results
// are read from the private material's rectangle and texture offset and from the renderers'
// overlay lists.
class GlowLineTest : public testsupport::FrameworkFixture {
 protected:
  engine::Material& shared = CreateAsset<engine::Material>(GlowLine::kMaterialPath);
  engine::Object& forge = CreateObject("Forge");
  engine::MeshRenderer& body = forge.AddComponent<engine::MeshRenderer>();
  engine::Object& roof = CreateObject("Roof");
  engine::MeshRenderer* roofRenderer = nullptr;

  GlowLineTest() {
    shared.shader = engine::ShaderKind::Glow;
    engine::Object& cam = CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    forge.transform().SetPosition({0.f, 0.f, 10.f});
    body.size = engine::Vec3(2.f);
    roof.SetParent(&forge, false);
    roofRenderer = &roof.AddComponent<engine::MeshRenderer>();
    Frame();
  }

  GlowLine& Create(bool includeChildren) {
    // The overlay checks follow Create with no frame between, so both fields must be in place
    // before the component attaches its material; hence the setup callback.
    return AddComponent<GlowLine>(forge, [&](GlowLine& g) {
      g.IncludeChildren = includeChildren;
      g.Duration = 1.f;
    });
  }
  static bool HasOverlay(const engine::MeshRenderer& r, const engine::Material* m) {
    // Compares addresses, so an overlay holding the shared material would not count as the private
    // copy.
    return std::any_of(r.overlays.begin(), r.overlays.end(), [&](const auto& o) { return o.get() == m; });
  }
};

TEST_F(GlowLineTest, ThePrivateGlowMaterialIsDrawnOverTheChosenRenderersWhileEnabled) {
  GlowLine& own = Create(false);
  ASSERT_NE(own.Glowmat(), nullptr);
  EXPECT_NE(own.Glowmat(), &shared);
  // The fallback of ones differs from the expected zeros, so a rectangle that was never written
  // cannot pass.
  EXPECT_EQ(own.Glowmat()->GetVector(GlowLine::kScreenBound, engine::Vec4(1.f)), engine::Vec4(0.f));
  EXPECT_TRUE(HasOverlay(body, own.Glowmat()));
  EXPECT_FALSE(HasOverlay(*roofRenderer, own.Glowmat()));
}

TEST_F(GlowLineTest, IncludingChildrenGlowsThemTooUntilTheComponentIsDisabled) {
  GlowLine& all = Create(true);
  EXPECT_TRUE(HasOverlay(body, all.Glowmat()));
  EXPECT_TRUE(HasOverlay(*roofRenderer, all.Glowmat()));

  all.SetEnabled(false);

  EXPECT_FALSE(HasOverlay(body, all.Glowmat()));
  EXPECT_FALSE(HasOverlay(*roofRenderer, all.Glowmat()));
}

TEST_F(GlowLineTest, ASweepEndsWithTheGlowAtTheFarCornerAndClearsTheRectangleOnTheNextFrame) {
  GlowLine& glow = Create(false);
  engine::Material& m = *glow.Glowmat();

  glow.Glow();
  Frame();
  const engine::Vec4 rect = m.GetVector(GlowLine::kScreenBound);
  EXPECT_LT(rect.x, 0.5f);
  EXPECT_GT(rect.y, 0.5f);
  // x and y are the two ends of one axis in screen fractions; ends placed evenly about 0.5, such
  // as 0.4 and 0.6, add up to 1.
  EXPECT_NEAR(rect.x + rect.y, 1.f, 1e-4f) << "a box straight ahead sits in the middle";
  EXPECT_NEAR(rect.z + rect.w, 1.f, 1e-4f);

  // Starts at 1 because the frame after Glow already moved the sweep. The cap of 120 ends the loop
  // if the offset never lands exactly on (-1, 1).
  int frames = 1;
  while (m.GetTextureOffset(GlowLine::kGlowTex) != engine::Vec2(-1.f, 1.f) && frames < 120) {
    EXPECT_NE(m.GetVector(GlowLine::kScreenBound), engine::Vec4(0.f));
    Frame();
    ++frames;
  }
  EXPECT_NE(m.GetVector(GlowLine::kScreenBound), engine::Vec4(0.f)) << "the last frame still glows";
  Frame();

  EXPECT_EQ(m.GetVector(GlowLine::kScreenBound), engine::Vec4(0.f));
  // A Duration of 1 second takes about 60 frames, with one frame of slack for rounding in the
  // summed time.
  EXPECT_NEAR(frames, 60, 1);
}

using GlowLineWithoutMaterialTest = testsupport::FrameworkFixture;

TEST_F(GlowLineWithoutMaterialTest, ThereIsNothingToGlow) {
  engine::Object& bare = CreateObject("Bare");
  engine::MeshRenderer& r = bare.AddComponent<engine::MeshRenderer>();
  GlowLine& glow = AddComponent<GlowLine>(bare);

  glow.Glow();
  Frames(2);

  EXPECT_EQ(glow.Glowmat(), nullptr);
  EXPECT_TRUE(r.overlays.empty());
}

}  // namespace
