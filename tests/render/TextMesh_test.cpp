// World texts: projected to the screen with a pixel height that shrinks with distance.

#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace {

TEST(TextMesh, ProjectsToTheScreenAtAHeightThatShrinksWithDistanceAndNotFromBehind) {
  engine::Screen::SetSize(1080, 1920);
  engine::Runtime runtime;
  auto& camera = runtime.CreateObject("Camera").AddComponent<engine::Camera>();
  auto& text = runtime.CreateObject("Damage").AddComponent<engine::TextMesh>();
  text.text = "12";
  text.size = 1.f;
  text.color = {1.f, 0.f, 0.f, 1.f};

  text.transform().SetPosition({0.f, 0.f, 10.f});
  const auto near = text.Project(camera);
  ASSERT_TRUE(near);
  // A point straight ahead lands in the middle of the 1080 x 1920 screen.
  EXPECT_NEAR(near->position.x, 540.f, 0.01f);
  EXPECT_NEAR(near->position.y, 960.f, 0.01f);
  // With half the view angle at 30 degrees, the view is 2 * 10 * tan(30) = 11.55 units high at
  // distance 10, so a text of size 1 gets 1920 / 11.55, about 166 pixels.
  EXPECT_NEAR(near->pixelHeight, 1920.f / (20.f * std::tan(glm::radians(30.f))), 0.01f);
  EXPECT_EQ(near->color, text.color);

  text.transform().SetPosition({0.f, 0.f, 20.f});
  EXPECT_NEAR(text.Project(camera)->pixelHeight, near->pixelHeight / 2.f, 0.01f);
  text.transform().SetPosition({0.f, 0.f, -5.f});
  EXPECT_FALSE(text.Project(camera));
  // Back to the place that projected before, so only the empty text can be the reason for no
  // result.
  text.transform().SetPosition({0.f, 0.f, 10.f});
  text.text.clear();
  EXPECT_FALSE(text.Project(camera)) << "an empty text draws nothing";
}

}  // namespace
