// The primary pointer (mouse and touch 0 as one), the frame's consistent view of it, and keys.

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "support/UiFixture.h"

namespace {

using engine::PointerEventKind;
using engine::Vec2;

// Builds a left button event in window points, y counted from the top. Passing SDL_TOUCH_MOUSEID
// as which marks an event that SDL made from a touch.
SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// A move with the same coordinates and the same meaning of which as MouseButton.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// The position is a fraction of the window from 0 to 1. Passing SDL_MOUSE_TOUCHID as the device
// marks a touch that SDL made from the mouse.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 0, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A repeat other than 0 marks the key-down events that the system sends while a key stays pressed.
SDL_Event Key(bool down, SDL_Keycode code, int repeat = 0) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = code;
  e.key.repeat = static_cast<Uint8>(repeat);
  return e;
}

SDL_Event FocusLost() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return e;
}

// One applied pointer event; the defaulted comparison lets whole sequences be checked with a
// single EXPECT_EQ.
struct Seen {
  PointerEventKind kind;
  Vec2 position;
  bool operator==(const Seen&) const = default;
};

// What the game saw: the pointer events applied, and the pointer state of each frame.
struct Played {
  std::vector<Seen> events;
  // Taken after each tick, so entry i is what game code saw in frame i, counted from 0.
  std::vector<engine::PointerState> frames;
};

// Runs one frame per entry, each frame handed its SDL events first.
Played Play(const std::vector<std::vector<SDL_Event>>& frames) {
  // Fixes the size before the input exists, so that expected positions can be written as plain
  // numbers for a 1080 by 1920 screen.
  testsupport::ScreenSize screen(1080, 1920);
  engine::Runtime runtime;
  engine::Input input(runtime);
  Played run;
  // Declared after the input and the run that its handler writes to, so it disconnects before
  // either is destroyed.
  engine::ScopedConnection c = input.onPointerEvent.Add(
      [&](const engine::PointerEvent& e) { run.events.push_back({e.kind, e.position}); });
  for (const auto& events : frames) {
    for (const SDL_Event& e : events) input.HandleEvent(e);
    runtime.Tick(1.f / 60.f);
    run.frames.push_back(input.pointer());
  }
  return run;
}

// Each comparison adds 0 or 1 to the count.
int Count(const Played& run, PointerEventKind kind) {
  int n = 0;
  for (const Seen& s : run.events) n += s.kind == kind;
  return n;
}

TEST(Input, AMouseDragAndATouchDragGiveTheSamePointerEvents) {
  // Window coordinates run from the top left; touch coordinates are fractions of the window.
  const Played mouse = Play({{MouseButton(true, 540, 960)}, {MouseMotion(540, 720)}, {MouseMotion(540, 480)},
                          {MouseButton(false, 540, 480)}});
  const Played touch = Play({{Finger(SDL_FINGERDOWN, 0.5f, 0.5f)}, {Finger(SDL_FINGERMOTION, 0.5f, 0.375f)},
                          {Finger(SDL_FINGERMOTION, 0.5f, 0.25f)}, {Finger(SDL_FINGERUP, 0.5f, 0.25f)}});
  // The game's y runs from the bottom: the window's 720 becomes 1920 - 720 = 1200, and 480 becomes
  // 1440. The touch at 0.375 gives the same point, as 0.375 * 1920 = 720.
  const std::vector<Seen> expected = {{PointerEventKind::Down, {540, 960}},
                                      {PointerEventKind::Move, {540, 1200}},
                                      {PointerEventKind::Move, {540, 1440}},
                                      {PointerEventKind::Up, {540, 1440}}};
  EXPECT_EQ(mouse.events, expected);
  EXPECT_EQ(touch.events, expected);
  // Must stop the test on a mismatch, because the loop indexes both lists by the size of one.
  ASSERT_EQ(mouse.frames.size(), touch.frames.size());
  for (std::size_t i = 0; i < mouse.frames.size(); ++i) {
    EXPECT_EQ(mouse.frames[i].down, touch.frames[i].down) << "frame " << i;
    EXPECT_EQ(mouse.frames[i].held, touch.frames[i].held) << "frame " << i;
    EXPECT_EQ(mouse.frames[i].up, touch.frames[i].up) << "frame " << i;
    EXPECT_EQ(mouse.frames[i].position, touch.frames[i].position) << "frame " << i;
  }
  // The frame of the press reads as down and held, later ones as held alone, and the frame of the
  // release as up but no longer held.
  EXPECT_TRUE(mouse.frames[0].down && mouse.frames[0].held);
  EXPECT_TRUE(mouse.frames[2].held && !mouse.frames[2].down);
  EXPECT_TRUE(mouse.frames[3].up && !mouse.frames[3].held);
}

struct OnePressCase {
  // Becomes part of the test's name, so it is limited to letters and digits.
  const char* name;
  std::vector<std::vector<SDL_Event>> frames;
  // In game pixels, y from the bottom.
  Vec2 releasedAt;
};

class OnePress : public ::testing::TestWithParam<OnePressCase> {};

// Checks the events as well as the final state: a duplicate from another device would show up as a
// second Down or Up even if the last frame looked right.
TEST_P(OnePress, IsOnePressWhateverElseThePlatformReports) {
  const Played run = Play(GetParam().frames);
  EXPECT_EQ(Count(run, PointerEventKind::Down), 1);
  EXPECT_EQ(Count(run, PointerEventKind::Up), 1);
  EXPECT_EQ(run.frames.back().position, GetParam().releasedAt);
  EXPECT_FALSE(run.frames.back().held);
}

// The first two cases hold each press twice, once as a real event and once as the copy SDL makes
// for the other device. In the last two, a second finger and then the mouse act while a finger
// holds; the release must stay at 0.25 * 1080 = 270, not follow the newcomer.
INSTANTIATE_TEST_SUITE_P(
    Input, OnePress,
    ::testing::Values(
        OnePressCase{"TouchWithTheMouseEventsMadeFromIt",
                     {{Finger(SDL_FINGERDOWN, 0.25f, 0.5f), MouseButton(true, 270, 960, SDL_TOUCH_MOUSEID)},
                      {Finger(SDL_FINGERMOTION, 0.5f, 0.5f), MouseMotion(540, 960, SDL_TOUCH_MOUSEID)},
                      {Finger(SDL_FINGERUP, 0.5f, 0.5f), MouseButton(false, 540, 960, SDL_TOUCH_MOUSEID)}},
                     {540, 960}},
        OnePressCase{"MouseWithTheTouchesMadeFromIt",
                     {{MouseButton(true, 270, 960), Finger(SDL_FINGERDOWN, 0.25f, 0.5f, 0, SDL_MOUSE_TOUCHID)},
                      {MouseButton(false, 270, 960), Finger(SDL_FINGERUP, 0.25f, 0.5f, 0, SDL_MOUSE_TOUCHID)}},
                     {270, 960}},
        OnePressCase{"ASecondFingerWhileTheFirstHolds",
                     {{Finger(SDL_FINGERDOWN, 0.25f, 0.5f, 3)},
                      {Finger(SDL_FINGERDOWN, 0.75f, 0.5f, 4), Finger(SDL_FINGERMOTION, 0.75f, 0.25f, 4)},
                      {Finger(SDL_FINGERUP, 0.75f, 0.25f, 4)},
                      {Finger(SDL_FINGERUP, 0.25f, 0.5f, 3)}},
                     {270, 960}},
        OnePressCase{"TheMouseWhileAFingerHolds",
                     {{Finger(SDL_FINGERDOWN, 0.25f, 0.5f)},
                      {MouseButton(true, 800, 100), MouseMotion(900, 100), MouseButton(false, 900, 100)},
                      {Finger(SDL_FINGERUP, 0.25f, 0.5f)}},
                     {270, 960}}),
    [](const ::testing::TestParamInfo<OnePressCase>& info) { return std::string(info.param.name); });

TEST(Input, APressAndReleaseInsideOneFrameReadAsDownAndUp) {
  // The empty second frame shows that down and up last for one frame.
  const Played run = Play({{MouseButton(true, 10, 20), MouseButton(false, 30, 40)}, {}});
  EXPECT_TRUE(run.frames[0].down);
  EXPECT_TRUE(run.frames[0].up);
  EXPECT_FALSE(run.frames[0].held);
  // The release's position wins over the press's, and y is 1920 - 40 = 1880.
  EXPECT_EQ(run.frames[0].position, Vec2(30, 1880));
  EXPECT_FALSE(run.frames[1].down || run.frames[1].up || run.frames[1].held);
}

TEST(Input, APressThatFollowsAReleaseInTheSameFrameWaitsForTheNextFrame) {
  // One frame cannot show up followed by down, so the second frame stops at the release. The new
  // press and the move after it are held over together and applied in the third frame, which
  // brings no events of its own.
  const Played run = Play({{MouseButton(true, 10, 20)},
                        {MouseButton(false, 10, 20), MouseButton(true, 500, 500), MouseMotion(600, 500)},
                        {}});
  EXPECT_TRUE(run.frames[1].up);
  EXPECT_FALSE(run.frames[1].down);
  EXPECT_EQ(run.frames[1].position, Vec2(10, 1900));
  EXPECT_TRUE(run.frames[2].down && run.frames[2].held);
  // Already the moved position, 1920 - 500 = 1420 in y, since the move was held over behind its
  // press.
  EXPECT_EQ(run.frames[2].position, Vec2(600, 1420));
}

TEST(Input, WindowPointsAreScaledToScreenPixels) {
  testsupport::ScreenSize screen(1080, 1920);
  engine::Runtime runtime;
  engine::Input input(runtime);
  // The window is half the screen in each direction: x 270 becomes 540, and y 240 becomes 480 from
  // the top, which is 1920 - 480 = 1440 from the bottom.
  input.SetWindowSize(540, 960);
  input.HandleEvent(MouseButton(true, 270, 240));
  runtime.Tick(1.f / 60.f);
  EXPECT_EQ(input.pointer().position, Vec2(540, 1440));
}

TEST(Input, APressThatBeganOverTheInspectorNeverReachesTheGame) {
  testsupport::ScreenSize screen(1080, 1920);
  engine::Runtime runtime;
  engine::Input input(runtime);
  int events = 0;
  engine::ScopedConnection c = input.onPointerEvent.Add([&](const engine::PointerEvent&) { ++events; });
  // Must be set before the press, since where a press begins decides who gets the rest of it.
  input.SetInspectorCapture(true, false);
  input.HandleEvent(MouseButton(true, 100, 100));
  runtime.Tick(1.f / 60.f);
  input.SetInspectorCapture(false, false);  // the mouse leaves the inspector while still pressed
  input.HandleEvent(MouseMotion(500, 500));
  input.HandleEvent(MouseButton(false, 500, 500));
  runtime.Tick(1.f / 60.f);
  // Neither the move nor the release may arrive: the game would see a release without the press
  // that belongs to it.
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(input.pointer().up);
}

TEST(Input, APressThatBeganInTheGameKeepsItsReleaseOverTheInspector) {
  testsupport::ScreenSize screen(1080, 1920);
  engine::Runtime runtime;
  engine::Input input(runtime);
  input.HandleEvent(MouseButton(true, 100, 100));
  runtime.Tick(1.f / 60.f);
  // The capture starts in the middle of a press the game already knows about. If the release were
  // withheld, the pointer would stay held.
  input.SetInspectorCapture(true, false);
  input.HandleEvent(MouseButton(false, 120, 100));
  runtime.Tick(1.f / 60.f);
  EXPECT_TRUE(input.pointer().up);
}

TEST(Input, LosingFocusReleasesTheHeldPointerAndKeys) {
  testsupport::ScreenSize screen(1080, 1920);
  engine::Runtime runtime;
  engine::Input input(runtime);
  input.HandleEvent(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
  input.HandleEvent(Key(true, SDLK_SPACE));
  runtime.Tick(1.f / 60.f);
  // No finger-up or key-up event follows, so the releases below can come only from the loss of
  // focus.
  input.HandleEvent(FocusLost());
  runtime.Tick(1.f / 60.f);
  EXPECT_TRUE(input.pointer().up);
  EXPECT_FALSE(input.pointer().held);
  EXPECT_TRUE(input.KeyWentUp(engine::Key::Space));
  EXPECT_FALSE(input.KeyHeld(engine::Key::Space));
}

TEST(Input, KeysGoDownOncePerPressEvenWhenTheyRepeat) {
  engine::Runtime runtime;
  engine::Input input(runtime);
  input.HandleEvent(Key(true, SDLK_F1));
  runtime.Tick(1.f / 60.f);
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::F1));
  EXPECT_TRUE(engine::Input::GetKey(engine::Key::F1));
  // Held stays true, but down must not be reported a second time for the same press.
  input.HandleEvent(Key(true, SDLK_F1, 1));
  runtime.Tick(1.f / 60.f);
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::Key::F1));
  EXPECT_TRUE(engine::Input::GetKey(engine::Key::F1));
  // A tap inside one frame still reads as down and up.
  input.HandleEvent(Key(true, SDLK_g));
  // Both events fall in one frame, so G reads as down and up but not held. F1, still pressed since
  // the first frame, is released in the same tick.
  input.HandleEvent(Key(false, SDLK_g));
  input.HandleEvent(Key(false, SDLK_F1));
  runtime.Tick(1.f / 60.f);
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::G));
  EXPECT_TRUE(engine::Input::GetKeyUp(engine::Key::G));
  EXPECT_FALSE(engine::Input::GetKey(engine::Key::G));
  EXPECT_TRUE(engine::Input::GetKeyUp(engine::Key::F1));
}

TEST(Input, TheClassWideShortcutsReadNothingWithoutAnInput) {
  // Inputs of earlier tests must have withdrawn themselves on destruction; a leftover would make
  // the checks below meaningless, hence ASSERT.
  ASSERT_EQ(engine::Input::Current(), nullptr);
  EXPECT_FALSE(engine::Input::GetPointerDown());
  EXPECT_FALSE(engine::Input::GetPointer());
  // Without an input the position reads as the origin, so callers need no check of their own.
  EXPECT_EQ(engine::Input::pointerPosition(), Vec2(0.f));
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::Key::Space));
}

}  // namespace
