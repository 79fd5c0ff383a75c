#pragma once
// A test fixture for the interface: a runtime stepped at 1/60 s with the input and the canvas
// services, a screen of a chosen size (put back afterwards), helpers that build canvases and
// elements, and pointer helpers that press, drag and release through the input's queue.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

// Expects a rectangle within a thousandth of a pixel on every side.
inline void ExpectRect(const engine::Rect& actual, const engine::Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f) << what;
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f) << what;
  EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f) << what;
  EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f) << what;
}

// Sets the screen size for a scope and puts the previous one back.
class ScreenSize {
 public:
  ScreenSize(int width, int height) : width_(engine::Screen::width()), height_(engine::Screen::height()) {
    engine::Screen::SetSize(width, height);
  }
  ~ScreenSize() { engine::Screen::SetSize(width_, height_); }
  ScreenSize(const ScreenSize&) = delete;
  ScreenSize& operator=(const ScreenSize&) = delete;

 private:
  int width_;
  int height_;
};

// Where an element sits in its parent: anchors, pivot, anchored position and size delta.
struct Placement {
  engine::Vec2 anchorMin{0.5f};
  engine::Vec2 anchorMax{0.5f};
  engine::Vec2 pivot{0.5f};
  engine::Vec2 position{0.f};
  engine::Vec2 size{100.f};
};

class UiFixture : public ::testing::Test {
 protected:
  static constexpr float kFrameTime = 1.f / 60.f;  // seconds per stepped frame

  void Frame() { runtime.Tick(kFrameTime); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  // A root canvas made for 1080 × 1920.
  engine::Canvas& CreateCanvas(std::string name = "Canvas") {
    engine::Object& o = runtime.CreateObject(std::move(name));
    o.AddComponent<engine::RectTransform>();
    return o.AddComponent<engine::Canvas>();
  }
  engine::RectTransform& CreateElement(engine::Object& parent, std::string name, const Placement& p) {
    engine::Object& o = runtime.CreateObject(std::move(name), &parent);
    auto& rt = o.AddComponent<engine::RectTransform>();
    rt.anchorMin = p.anchorMin;
    rt.anchorMax = p.anchorMax;
    rt.pivot = p.pivot;
    rt.anchoredPosition = p.position;
    rt.sizeDelta = p.size;
    return rt;
  }

  // Each runs one frame with the event queued.
  void Press(engine::Vec2 at) { Pointer(engine::PointerEventKind::Down, at); }
  void Drag(engine::Vec2 to) { Pointer(engine::PointerEventKind::Move, to); }
  void Release(engine::Vec2 at) { Pointer(engine::PointerEventKind::Up, at); }
  void Pointer(engine::PointerEventKind kind, engine::Vec2 at) {
    input.Push(kind, at);
    Frame();
  }

  ScreenSize screen{1080, 1920};
  engine::Runtime runtime;
  engine::Input input{runtime};
  engine::CanvasSystem canvases{runtime};
};

}  // namespace testsupport
