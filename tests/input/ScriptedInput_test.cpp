// Replaying pointer events from an input file: timing, the pointer between events, and refusals.

#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace {

using engine::Vec2;

// Feeds newline-separated JSON text to the parser, or a path to the loader, and checks the result:
// it converts to true and holds a script, or to false and holds an error with a file, a line and a
// reason. The playback tests add the script to an Input as a source, tick the Runtime in steps of
// 1/60 s and read the pointer or a key after the tick. The refusals share one parameterised test
// fed from a table. Parse passes a fixed file name, which the refusal test expects back at the
// start of the message.
engine::ScriptedInput::LoadResult Parse(const std::string& text) { return engine::ScriptedInput::Parse(text, "moves.ndjson"); }

TEST(ScriptedInput, EventsArriveInTheFirstFrameThatReachesTheirTimeAndThePointerHoldsBetween) {
  auto loaded = Parse(R"({"t": 0.05, "kind": "down", "x": 100, "y": 200}
{"t": 0.1, "kind": "move", "x": 150, "y": 250}
{"t": 0.2, "kind": "up", "x": 150, "y": 250}
)");
  ASSERT_TRUE(loaded) << loaded.error.Message();
  engine::Runtime runtime;
  engine::Input input(runtime);
  // The script is handed over by dereferencing, and the same object is asked for Finished() at the
  // end. Because loaded is declared before input, it is destroyed after it.
  input.AddSource(*loaded.script);

  std::vector<engine::PointerState> frames;
  for (int i = 0; i < 14; ++i) {
    runtime.Tick(1.f / 60.f);
    // A copy for each frame, since the next tick may change the pointer's state.
    frames.push_back(input.pointer());
  }
  // Frame n (from 1) runs at n / 60 s: the down lands in frame 3, the move in 6, the up in 12.
  for (int n = 1; n <= 14; ++n) {
    const engine::PointerState& p = frames[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(p.down, n == 3) << "frame " << n;
    EXPECT_EQ(p.up, n == 12) << "frame " << n;
    // down and up last one frame each. held is true from the frame of the press up to frame 11 and
    // is already false in frame 12, where up is true.
    EXPECT_EQ(p.held, n >= 3 && n < 12) << "frame " << n;
  }
  // Indices 3 and 4 are frames 4 and 5, at about 0.067 s and 0.083 s, between the down at 0.05 s
  // and the move at 0.1 s. The position stays at the last event and is not interpolated, which
  // would give about (117, 217) in frame 4.
  EXPECT_EQ(frames[3].position, Vec2(100, 200));
  EXPECT_EQ(frames[4].position, Vec2(100, 200));
  EXPECT_EQ(frames[5].position, Vec2(150, 250));
  EXPECT_TRUE(loaded.script->Finished());
}

TEST(ScriptedInput, AKeyLinePressesTheKeyForOneFrameBetweenThePointersEvents) {
  auto loaded = Parse(R"({"t": 0.05, "kind": "down", "x": 100, "y": 200}
{"t": 0.05, "kind": "key", "key": "G"}
{"t": 0.1, "kind": "up", "x": 100, "y": 200}
)");
  ASSERT_TRUE(loaded) << loaded.error.Message();
  engine::Runtime runtime;
  engine::Input input(runtime);
  input.AddSource(*loaded.script);
  std::vector<bool> down, held;
  for (int i = 0; i < 6; ++i) {
    runtime.Tick(1.f / 60.f);
    down.push_back(input.KeyWentDown(engine::Key::G));
    held.push_back(input.KeyHeld(engine::Key::G));
  }
  // The key's time, 0.05 s, is reached by the third tick, hence index 2. A key line has no
  // matching release line, so held drops after the same single frame as down.
  EXPECT_EQ(down, (std::vector<bool>{false, false, true, false, false, false}));
  EXPECT_EQ(held, (std::vector<bool>{false, false, true, false, false, false}));
  EXPECT_TRUE(input.pointer().up || !input.pointer().held);
  EXPECT_TRUE(loaded.script->Finished());
}

TEST(ScriptedInput, LivePointerEventsAreIgnoredWhileAScriptPlays) {
  // The script's only event is due at 0.5 s and the test ticks once, to 1/60 s, so a down seen
  // here could come only from the live press.
  auto loaded = Parse(R"({"t": 0.5, "kind": "down", "x": 100, "y": 200})");
  ASSERT_TRUE(loaded);
  engine::Runtime runtime;
  engine::Input input(runtime);
  input.AddSource(*loaded.script);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 10;
  press.button.y = 10;
  // The live press goes in before the tick, so it is already waiting when the frame is worked out.
  input.HandleEvent(press);
  runtime.Tick(1.f / 60.f);
  EXPECT_FALSE(input.pointer().down);
}

// One row of the table. name becomes the end of the test's name, so it must be unique and made of
// letters and digits; line counts from 1; reason need only be a part of the full reason.
struct Refusal {
  const char* name;
  std::string text;
  int line;
  std::string reason;
};

class RefusedFile : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedFile, NamesTheLineAndTheReason) {
  const auto loaded = Parse(GetParam().text);
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error.file, "moves.ndjson");
  EXPECT_EQ(loaded.error.line, GetParam().line);
  EXPECT_NE(loaded.error.reason.find(GetParam().reason), std::string::npos) << loaded.error.reason;
  // rfind with start position 0 can match only at the very beginning, so this is a starts-with
  // check, for example for "moves.ndjson:2: ".
  EXPECT_EQ(loaded.error.Message().rfind("moves.ndjson:" + std::to_string(GetParam().line) + ": ", 0), 0u)
      << loaded.error.Message();
}

// A valid first line for the cases that go wrong on a later one. It has no line end, so users add
// their own, and it stands above the table because objects in one file are initialised in the
// order they are defined.
const std::string kDown = R"({"t": 0.1, "kind": "down", "x": 1, "y": 2})";

INSTANTIATE_TEST_SUITE_P(
    ScriptedInput, RefusedFile,
    ::testing::Values(
        Refusal{"NotJson", "{\"t\": 0.1, kind", 1, "not valid JSON"},
        Refusal{"NotAnObject", "[0.1, \"down\", 1, 2]", 1, "expected a JSON object"},
        Refusal{"MissingCoordinate", R"({"t": 0.1, "kind": "down", "x": 1})", 1, "missing \"y\""},
        Refusal{"MissingTime", R"({"kind": "down", "x": 1, "y": 2})", 1, "missing \"t\""},
        Refusal{"TimeAsText", R"({"t": "0.1", "kind": "down", "x": 1, "y": 2})", 1, "\"t\" must be a number"},
        Refusal{"UnknownKind", R"({"t": 0.1, "kind": "tap", "x": 1, "y": 2})", 1, "unknown kind \"tap\""},
        Refusal{"UnknownKey", R"({"t": 0.1, "kind": "key", "key": "Ctrl"})", 1, "unknown key \"Ctrl\""},
        Refusal{"KeyWithoutName", R"({"t": 0.1, "kind": "key"})", 1, "missing \"key\""},
        Refusal{"NegativeTime", R"({"t": -1, "kind": "down", "x": 1, "y": 2})", 1, "must not be negative"},
        Refusal{"TimeGoesBack", kDown + "\n" + R"({"t": 0.05, "kind": "up", "x": 1, "y": 2})", 2,
                "goes back in time"},
        Refusal{"DownWhileDown", kDown + "\n" + R"({"t": 0.2, "kind": "down", "x": 1, "y": 2})", 2,
                "still down from line 1"},
        Refusal{"UpWithoutDown", R"({"t": 0.1, "kind": "up", "x": 1, "y": 2})", 1, "not down"},
        Refusal{"BlankLinesCount", "\n\n" + kDown + "\n{oops}", 4, "not valid JSON"},
        // A float would hold infinity, and the pointer's position would turn NaN.
        Refusal{"CoordinateBeyondAFloat", kDown + "\n" + R"({"t": 0.2, "kind": "move", "x": 1e300, "y": 2})", 2,
                "\"x\" is 1e+300, farther than 1000000 pixels"},
        Refusal{"CoordinateFarOffScreen", R"({"t": 0.1, "kind": "down", "x": 1, "y": -2e6})", 1,
                "\"y\" is -2000000.0, farther than"},
        Refusal{"NumberBeyondADouble", kDown + "\n" + R"({"t": 0.2, "kind": "move", "x": 1e400, "y": 2})", 2,
                "a number is out of range (number overflow parsing '1e400')"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(ScriptedInput, AcceptsWindowsLineEndsBlankLinesAndExtraKeys) {
  const auto loaded = Parse(kDown + "\r\n\r\n" + R"({"t": 0.3, "kind": "up", "x": 5.5, "y": 6, "note": "lift"})" + "\r\n");
  ASSERT_TRUE(loaded) << loaded.error.Message();
  // The empty line between the two events adds no event, and the unknown "note" member does not
  // stop its line from being read.
  ASSERT_EQ(loaded.script->events().size(), 2u);
  EXPECT_EQ(loaded.script->events()[1].position, Vec2(5.5f, 6.f));
}

// A device never ends: reading stops at the cap instead of at the machine's memory.
TEST(ScriptedInput, AFileBeyondTheSizeCapIsRefusedWithoutReadingItAll) {
  const auto loaded = engine::ScriptedInput::Load("/dev/zero");
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error.line, 0);
  EXPECT_EQ(loaded.error.Message(), "/dev/zero: the input file is larger than 64 MiB");
}

TEST(ScriptedInput, AMissingFileIsRefusedWithItsName) {
  const auto loaded = engine::ScriptedInput::Load("/nonexistent/moves.ndjson");
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error.line, 0);
  EXPECT_EQ(loaded.error.Message(), "/nonexistent/moves.ndjson: cannot open the input file");
}

}  // namespace
