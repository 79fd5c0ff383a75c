// The overlay: commands for one frame, world texts until the renderer replaces them, projections.

#include "engine/ui/Overlay.h"

#include <gtest/gtest.h>

#include <variant>

#include "engine/render/Camera.h"
#include "support/UiFixture.h"

namespace {

// Checks that the overlay keeps two kinds of content with different lifetimes: commands, dropped
// when a frame passes, and world texts, kept until the next submission. The tests read the
// overlay's lists directly.
class OverlayTest : public testsupport::UiFixture {};

TEST_F(OverlayTest, CommandsLastOneFrameAndWorldTextsUntilReplaced) {
  engine::Overlay& overlay = canvases.overlay();
  ASSERT_EQ(engine::Overlay::Current(), &overlay);
  ASSERT_EQ(engine::WorldTextSink::Current(), &overlay);
  overlay.Text({"12", {100, 200}});
  overlay.Bar({{300, 400}});
  const engine::WorldText label{"Forge", {50, 60}, 20.f, engine::Vec4(1.f), {0.5f, 0.f}, 8.f};
  engine::WorldTextSink::Current()->SubmitWorldTexts({&label, 1});
  EXPECT_EQ(overlay.commands().size(), 2u);
  Frame();
  EXPECT_TRUE(overlay.commands().empty());
  ASSERT_EQ(overlay.worldTexts().size(), 1u);
  EXPECT_EQ(overlay.worldTexts()[0].text, "Forge");
  // An empty submission is a replacement too, so it clears the list.
  engine::WorldTextSink::Current()->SubmitWorldTexts({});
  EXPECT_TRUE(overlay.worldTexts().empty());
}

TEST_F(OverlayTest, AWorldPointBehindTheCameraDrawsNothing) {
  engine::Object& o = runtime.CreateObject("Camera");
  auto& camera = o.AddComponent<engine::Camera>();
  engine::Overlay& overlay = canvases.overlay();
  // The camera looks along +z, so z = 10 is ahead and z = -10 is behind. The result tells whether
  // a command was added, which leaves just the icon in the list.
  EXPECT_TRUE(overlay.IconAt(camera, {0, 0, 10}, {"coin"}));
  EXPECT_FALSE(overlay.TextAt(camera, {0, 0, -10}, {"lost"}));
  ASSERT_EQ(overlay.commands().size(), 1u);
  const auto* icon = std::get_if<engine::OverlayIcon>(&overlay.commands()[0]);
  ASSERT_NE(icon, nullptr);
  // Straight ahead lands on the centre of the 1080 × 1920 screen.
  EXPECT_NEAR(icon->position.x, 540.f, 1e-3f);
  EXPECT_NEAR(icon->position.y, 960.f, 1e-3f);
}

}  // namespace
