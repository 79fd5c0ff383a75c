// Bodies that move in physics steps (50 a second) are drawn between their last two steps, so a run of
// frames (60 a second) shows them advancing every frame, while the simulation keeps the stepped pose.

#include "engine/render/InterpolatedTransform.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderService.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr float kSpeed = 3.f;  // world units per second

// Walks its object along +x in physics steps only, the way the character's motor does.
class StepMover : public engine::Component {
 public:
  void FixedUpdate() override { transform().Translate({kSpeed * runtime().time().fixedDeltaTime(), 0.f, 0.f}); }
};

// Where the watched objects are while the frame is drawn.
class DrawProbe : public engine::FrameService {
 public:
  void Draw() override {
    for (const engine::Object* o : watched) drawn[o].push_back(o->transform().position().x);
  }
  std::vector<const engine::Object*> watched;
  std::map<const engine::Object*, std::vector<float>> drawn;
};

class InterpolatedTransformTest : public ::testing::Test {
 protected:
  InterpolatedTransformTest() {
    runtime.AddService(renderer);
    runtime.AddService(probe);
  }
  ~InterpolatedTransformTest() override {
    runtime.RemoveService(probe);
    runtime.RemoveService(renderer);
  }

  engine::Object& Body(bool interpolated) {
    engine::Object& o = runtime.CreateObject(interpolated ? "Glides" : "Steps");
    if (interpolated) o.AddComponent<engine::InterpolatedTransform>();
    o.AddComponent<StepMover>();
    probe.watched.push_back(&o);
    return o;
  }

  engine::Runtime runtime;
  engine::NullRenderService renderer;
  DrawProbe probe;
};

TEST_F(InterpolatedTransformTest, ABodyAtConstantSpeedIsDrawnAdvancingEveryFrameAtSixtyFramesWithFiftySteps) {
  engine::Object& glides = Body(true);
  engine::Object& steps = Body(false);
  int physicsSteps = 0;
  for (int frame = 0; frame < 120; ++frame) {
    runtime.Tick(kFrame);
    physicsSteps = static_cast<int>(runtime.time().physicsStepCount());
    // Outside drawing, the simulation sees the stepped position, exactly that of the plain body.
    EXPECT_EQ(glides.transform().position(), steps.transform().position());
  }
  ASSERT_EQ(physicsSteps, 100);

  const std::vector<float>& smooth = probe.drawn[&glides];
  const std::vector<float>& stepped = probe.drawn[&steps];
  ASSERT_EQ(smooth.size(), 120u);
  int standstills = 0;
  for (std::size_t i = 2; i < smooth.size(); ++i) {
    EXPECT_NEAR(smooth[i] - smooth[i - 1], kSpeed * kFrame, 1e-4f) << "frame " << i;
    if (stepped[i] == stepped[i - 1]) ++standstills;
  }
  EXPECT_GE(standstills, 19) << "without interpolation one frame in six shows no movement";
}

TEST_F(InterpolatedTransformTest, AJumpLongerThanTheTeleportDistanceIsShownAtOnce) {
  engine::Object& body = runtime.CreateObject("Body");
  body.AddComponent<engine::InterpolatedTransform>();
  probe.watched.push_back(&body);
  runtime.Tick(0.03f);  // one step, half the way to the next
  body.transform().SetPosition({10.f, 0.f, 0.f});
  runtime.Tick(0.01f);  // the jump lands in the next step
  runtime.Tick(0.005f);
  ASSERT_EQ(probe.drawn[&body].size(), 3u);
  EXPECT_FLOAT_EQ(probe.drawn[&body][2], 10.f) << "not drawn gliding from the old place";
}

TEST_F(InterpolatedTransformTest, APlacementDuringTheLateUpdateIsKeptOverTheSteppedPose) {
  engine::Object& body = Body(true);
  struct Placer : engine::Component {
    void LateUpdate() override { transform().SetPosition({-5.f, 0.f, 0.f}); }
  };
  for (int i = 0; i < 5; ++i) runtime.Tick(kFrame);
  body.AddComponent<Placer>();
  runtime.Tick(kFrame);
  runtime.Tick(kFrame);
  EXPECT_FLOAT_EQ(body.transform().position().x, -5.f);
}

}  // namespace
