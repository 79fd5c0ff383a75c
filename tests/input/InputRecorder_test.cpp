// Recording the pointer events of a run, and replaying the record to the same frames.

#include "engine/input/InputRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "support/UiFixture.h"

namespace {

using engine::PointerEventKind;
using engine::Vec2;

// One pointer event and the frame before whose tick it is pushed.
struct Step {
  int frame;  // 1-based
  PointerEventKind kind;
  Vec2 position;
};

// Covers what a record could lose: two moves in one frame (3), a press and release in one frame
// (11), a move with nothing pressed (14), and fractions such as 110.25 and 333.3 that have to
// survive being written as text.
const std::vector<Step> kSteps = {
    {2, PointerEventKind::Down, {100, 200}},  {3, PointerEventKind::Move, {110.25f, 201}},
    {3, PointerEventKind::Move, {123.4f, 210}},  {7, PointerEventKind::Move, {300, 333.3f}},
    {9, PointerEventKind::Up, {300, 333.3f}},    {11, PointerEventKind::Down, {5, 6}},
    {11, PointerEventKind::Up, {5, 6}},          {14, PointerEventKind::Move, {7, 8}},
};
// Runs past the last step at frame 14, so the idle frames after it are compared too.
constexpr int kFrames = 16;

// Plays the steps live with a recorder attached and returns the pointer as it stood after each
// tick. Events are pushed before the tick, so they belong to that frame.
std::vector<engine::PointerState> LiveRun(std::ostream& record) {
  engine::Runtime runtime;
  engine::Input input(runtime);
  engine::InputRecorder recorder(input, record);
  std::vector<engine::PointerState> frames;
  for (int f = 1; f <= kFrames; ++f) {
    for (const Step& s : kSteps)
      if (s.frame == f) input.Push(s.kind, s.position);
    runtime.Tick(1.f / 60.f);
    frames.push_back(input.pointer());
  }
  return frames;
}

// Ticks the same number of frames with the same step as LiveRun; the record holds times, so a
// different step would bring the events out in other frames. The only input is the script, which
// the caller keeps alive.
std::vector<engine::PointerState> Replay(engine::ScriptedInput& script) {
  engine::Runtime runtime;
  engine::Input input(runtime);
  input.AddSource(script);
  std::vector<engine::PointerState> frames;
  for (int f = 1; f <= kFrames; ++f) {
    runtime.Tick(1.f / 60.f);
    frames.push_back(input.pointer());
  }
  return frames;
}

TEST(InputRecorder, AReplayOfARecordGivesEveryFrameTheSamePointer) {
  std::ostringstream record;
  const auto live = LiveRun(record);
  auto loaded = engine::ScriptedInput::Parse(record.str(), "record.ndjson");
  ASSERT_TRUE(loaded) << loaded.error.Message() << "\n" << record.str();
  auto script = std::move(loaded.script);
  const auto replayed = Replay(*script);
  ASSERT_EQ(live.size(), replayed.size());
  for (std::size_t i = 0; i < live.size(); ++i) {
    EXPECT_EQ(live[i].down, replayed[i].down) << "frame " << i + 1;
    EXPECT_EQ(live[i].held, replayed[i].held) << "frame " << i + 1;
    EXPECT_EQ(live[i].up, replayed[i].up) << "frame " << i + 1;
    // Compared exactly, not within a tolerance: coordinates must come back from the text as the
    // same floats.
    EXPECT_EQ(live[i].position, replayed[i].position) << "frame " << i + 1;
  }
}

TEST(InputRecorder, WritesOneLinePerEventWithTheFrameTimeAndMergesAFramesMoves) {
  std::ostringstream record;
  LiveRun(record);
  std::vector<std::string> lines;
  std::istringstream in(record.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Eight steps give seven lines, as the last position of a frame's moves stands for all of them.
  ASSERT_EQ(lines.size(), 7u);  // frame 3's two moves are one
  // Frame 2 ends at 2/60 s, written as 0.033333; frame 3 in the next check ends at 3/60 = 0.05 s.
  EXPECT_EQ(lines[0], R"({"t":0.033333,"kind":"down","x":100,"y":200})");
  // Only the start of the line is compared, which leaves the digits after 123.4 open.
  EXPECT_EQ(lines[1].rfind(R"({"t":0.05,"kind":"move","x":123.4)", 0), 0u) << lines[1];
}

TEST(InputRecorder, WritesItsFileAsTheRunGoes) {
  const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "recorder_test.ndjson";
  engine::Runtime runtime;
  engine::Input input(runtime);
  auto opened = engine::InputRecorder::Open(input, path);
  ASSERT_TRUE(opened) << opened.error;
  input.Push(PointerEventKind::Down, {1, 2});
  runtime.Tick(1.f / 60.f);
  std::ifstream file(path);
  std::string line;
  // Read while the recorder is still open: the line must have reached the file by the end of the
  // tick, not when the recorder closes.
  ASSERT_TRUE(std::getline(file, line));
  EXPECT_EQ(line, R"({"t":0.016667,"kind":"down","x":1,"y":2})");
  // Closes the file first, because some platforms refuse to remove one that is still open.
  opened.recorder.reset();
  std::filesystem::remove(path);
}

// A window smaller than the virtual screen still writes and reads files in the virtual screen's pixels.
TEST(InputRecorder, FilesKeepTheVirtualScreensPixelsWhateverTheWindowsSize) {
  testsupport::ScreenSize window(540, 960);
  std::ostringstream record;
  {
    // The scope ends the recording runtime and its input before the replay below creates its own.
    engine::Runtime runtime;
    engine::Input input(runtime);
    engine::InputRecorder recorder(input, record);
    recorder.SetFileScreenSize({1080, 1920});
    input.Push(PointerEventKind::Down, {100, 200.5f});
    runtime.Tick(1.f / 60.f);
  }
  // The file's screen is twice the window in both directions, so (100, 200.5) is written as (200,
  // 401).
  EXPECT_EQ(record.str(), "{\"t\":0.016667,\"kind\":\"down\",\"x\":200,\"y\":401}\n");
  auto loaded = engine::ScriptedInput::Parse(record.str(), "record.ndjson");
  ASSERT_TRUE(loaded);
  // Set before the replay starts, so that (200, 401) is halved back to the window's (100, 200.5).
  loaded.script->SetFileScreenSize({1080, 1920});
  engine::Runtime runtime;
  engine::Input input(runtime);
  input.AddSource(*loaded.script);
  runtime.Tick(1.f / 60.f);
  EXPECT_EQ(input.pointer().position, Vec2(100, 200.5f));
}

TEST(InputRecorder, SaysWhyAFileCannotBeCreated) {
  engine::Runtime runtime;
  engine::Input input(runtime);
  const auto opened = engine::InputRecorder::Open(input, "/nonexistent/dir/record.ndjson");
  EXPECT_FALSE(opened);
  // The message has to name the path, so that the user can see which file failed.
  EXPECT_NE(opened.error.find("/nonexistent/dir/record.ndjson"), std::string::npos);
}

}  // namespace
