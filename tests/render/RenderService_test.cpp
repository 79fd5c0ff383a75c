// The headless renderer draws nothing but still hands the frame's world texts to the interface.

#include "engine/render/RenderService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

namespace {

class RecordingSink : public engine::WorldTextSink {
 public:
  // The old sink is read in the initializer, before the body replaces it, so the destructor can
  // put it back for later tests.
  RecordingSink() : previous_(Current()) { SetCurrent(this); }
  ~RecordingSink() override { SetCurrent(previous_); }
  void SubmitWorldTexts(std::span<const engine::WorldText> texts) override {
    // A call without texts still adds an empty frame, which tells "handed over nothing" from "not
    // called".
    frames.emplace_back();
    for (const auto& t : texts) frames.back().push_back(t.text);
  }
  std::vector<std::vector<std::string>> frames;

 private:
  engine::WorldTextSink* previous_;
};

TEST(NullRenderService, HandsTheWorldTextsFarToNearEveryFrameAndNoneWithoutACamera) {
  engine::Screen::SetSize(1080, 1920);
  RecordingSink sink;
  engine::Runtime runtime;
  engine::NullRenderService renderer;
  runtime.AddService(renderer);
  // Created near first, so the expected far-to-near order cannot simply be the order of creation.
  for (auto [name, z] : {std::pair{"near", 4.f}, std::pair{"far", 30.f}, std::pair{"behind", -3.f}}) {
    auto& text = runtime.CreateObject(name).AddComponent<engine::TextMesh>();
    text.text = name;
    text.transform().SetPosition({0.f, 0.f, z});
  }
  // The first frame runs before there is a camera, the second with one, the third with it switched
  // off. Each must reach the sink.
  runtime.Tick(1.f / 60.f);
  engine::Object& camera = runtime.CreateObject("Camera");
  camera.AddComponent<engine::Camera>();
  runtime.Tick(1.f / 60.f);
  camera.SetActive(false);
  runtime.Tick(1.f / 60.f);
  runtime.RemoveService(renderer);

  ASSERT_EQ(sink.frames.size(), 3u);
  EXPECT_TRUE(sink.frames[0].empty());
  // With the camera left where it was created, z = -3 is behind it and drops out.
  EXPECT_EQ(sink.frames[1], (std::vector<std::string>{"far", "near"}));
  EXPECT_TRUE(sink.frames[2].empty()) << "last frame's texts are replaced";
  EXPECT_EQ(renderer.stats().texts, 0u);
}

}  // namespace
