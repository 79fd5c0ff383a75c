// The scrolling texture: the renderer's own material moves its "_MainTex" offset while the renderer is on.

#include "game/feedback/MaterialTiling.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "support/FrameworkFixture.h"

namespace {

// MaterialTiling adds Speed times the elapsed time to the texture offset of a material of its own,
// so other users of the shared material are not affected.
class MaterialTilingTest : public testsupport::FrameworkFixture {};

TEST_F(MaterialTilingTest, TheOffsetGrowsWithSpeedOnTheRenderersOwnMaterialOnlyWhileTheRendererIsEnabled) {
  auto& shared = CreateAsset<engine::Material>("Materials/Water");
  engine::Object& river = CreateObject("River");
  auto& renderer = river.AddComponent<engine::MeshRenderer>();
  renderer.material = &shared;
  auto& tiling = AddComponent<game::MaterialTiling>(river, [](game::MaterialTiling& t) { t.Speed = {0.5f, -1.f}; });

  // Sixty frames make one second, which gives the offset (0.5, -1); had the next sixty counted as
  // well, it would be (1, -2).
  Frames(60);
  renderer.SetEnabled(false);
  Frames(60);

  const engine::Vec2 offset = tiling.TargetMat->GetTextureOffset("_MainTex");
  EXPECT_NEAR(offset.x, 0.5f, 1e-4f);
  EXPECT_NEAR(offset.y, -1.f, 1e-4f);
  EXPECT_NE(tiling.TargetMat.get(), &shared);
  EXPECT_EQ(shared.FindTextureOffset("_MainTex"), nullptr);
}

}  // namespace
