// End-to-end runs of the game binary: launches, saving, crash safety, a bad save file, bad options.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/FileFaults.h"

using nlohmann::json;
using testsupport::RunGame;
using testsupport::TempDir;

namespace {

// Runs the game binary as a child process and checks what it leaves behind: how it ended, what it
// printed, the state it dumped and the save file itself. Most tests follow one pattern, preparing
// a temporary save or content directory, launching, then reading the results. Tests about lasting
// progress launch again on the same directory, where AppOpensCount serves as the witness: it goes
// up by one with each launch that keeps its save. ReadJson throws on a missing or malformed dump,
// so the exit code is asserted before a dump is read.
json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// Reads one integer key straight from the save file, as another program would.
std::optional<long long> SavedInt(const std::filesystem::path& db, const std::string& key) {
  sqlite3* handle = nullptr;
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails, and that one has to be closed too;
    // closing a null handle does nothing.
    sqlite3_close(handle);
    return std::nullopt;
  }
  std::optional<long long> value;
  sqlite3_stmt* stmt = nullptr;
  // The value column may have either name. Preparing a statement on a column that does not exist
  // fails, which moves on to the next name; the first statement that prepares settles the answer,
  // whether or not it finds a row.
  for (const char* sql : {"SELECT ival FROM prefs WHERE key = ?1", "SELECT value FROM prefs WHERE key = ?1"}) {
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK) continue;
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // The type is checked because SQLite would turn text or NULL into a number, often 0; such a
    // value, like a missing key, gives an empty result instead.
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_INTEGER)
      value = sqlite3_column_int64(stmt, 0);
    // The statement must be finalized before the close, since sqlite3_close refuses a connection
    // that still has one open.
    sqlite3_finalize(stmt);
    break;
  }
  sqlite3_close(handle);
  return value;
}

std::vector<std::string> HeadlessRun(const TempDir& save, const std::string& dump, int frames = 120) {
  return {"--headless", "--save-dir", save.path().string(), "--frames", std::to_string(frames), "--dump-state", dump};
}

}  // namespace

TEST(GameRun, FirstAndSecondLaunchOpenTheFirstWorldAndCountLaunches) {
  // Both launches share the save directory, which is what lets the second count to 2; the dumps go
  // elsewhere.
  TempDir save, out;
  auto first = RunGame(HeadlessRun(save, (out / "first.json").string()));
  ASSERT_TRUE(first.exited) << first.output;
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const json a = ReadJson(out / "first.json");
  EXPECT_EQ(a["scene"]["index"], 2);
  EXPECT_EQ(a["prefs"]["Level_"], 2);
  EXPECT_EQ(a["prefs"]["AppOpensCount"], 1);
  ASSERT_TRUE(a["prefs"].contains("firstOpen_date"));
  EXPECT_TRUE(a["prefs"].contains("QuitTime_"));

  auto second = RunGame(HeadlessRun(save, (out / "second.json").string()));
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const json b = ReadJson(out / "second.json");
  EXPECT_EQ(b["prefs"]["AppOpensCount"], 2);
  // The second launch must keep the first one's date, not write its own.
  EXPECT_EQ(b["prefs"]["firstOpen_date"], a["prefs"]["firstOpen_date"]);
}

TEST(GameRun, SameSeedAndInputGiveTheSameState) {
  TempDir saveA, saveB, out;
  ASSERT_EQ(RunGame(HeadlessRun(saveA, (out / "a.json").string(), 90)).exitCode, 0);
  ASSERT_EQ(RunGame(HeadlessRun(saveB, (out / "b.json").string(), 90)).exitCode, 0);
  json a = ReadJson(out / "a.json"), b = ReadJson(out / "b.json");
  // These two entries can differ between launches that are otherwise equal, so they are taken out
  // before the whole dumps are compared.
  for (json* d : {&a, &b})
    for (const char* key : {"firstOpen_date", "QuitTime_"}) (*d)["prefs"].erase(key);
  EXPECT_EQ(a, b);
}

// The launch counter is written while the loader scene is created, in the second frame; a kill
// right after that frame must not lose it.
TEST(GameRun, KeyWrittenInAFrameSurvivesAKillRightAfterThatFrame) {
  TempDir save;
  auto run = RunGame({"--headless", "--save-dir", save.path().string(), "--kill-after-frame", "2"});
  ASSERT_FALSE(run.exited) << run.output;
  ASSERT_EQ(run.signal, SIGKILL);
  // Reading the file directly matters here: launching the game again to look would count another
  // launch.
  EXPECT_EQ(SavedInt(save / "progress.sqlite3", "AppOpensCount"), 1);
}

TEST(GameRun, GarbageSaveFileIsMovedAsideAndTheGameStartsFresh) {
  TempDir save, out;
  // The space after \x03 ends the hex escape; a letter from a to f right behind it would be read
  // as part of the number.
  const std::string garbage = "this is not a database, just bytes \x01\x02\x03 and more bytes";
  {
    // The block closes the stream, so every byte is on disk before the game opens the file.
    std::ofstream f(save / "progress.sqlite3", std::ios::binary);
    f << garbage;
  }
  auto run = RunGame(HeadlessRun(save, (out / "s.json").string(), 60));
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // One log line names the bad file.
  int lines = 0;
  std::istringstream log(run.output);
  for (std::string line; std::getline(log, line);)
    if (line.find("progress.sqlite3") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1) << run.output;

  // The bad file is kept aside, byte for byte, and the new store counts this launch.
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(save.path())) {
    const std::string name = entry.path().filename().string();
    // The name must begin with this prefix, as anything may follow it. SQLite's -wal and -shm
    // companions could carry the same prefix and are not counted as a second copy.
    if (name.rfind("progress.sqlite3.corrupt", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      ++aside;
      std::ifstream f(entry.path(), std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(f)), {});
      EXPECT_EQ(bytes, garbage);
    }
  }
  EXPECT_EQ(aside, 1);
  EXPECT_EQ(ReadJson(out / "s.json")["prefs"]["AppOpensCount"], 1);
}

// Each would have run for ever, or read without end, had it been taken.
TEST(GameRun, BadOptionsAreRefusedWithOneLineReason) {
  // The mentioned text must appear somewhere in the output; some cases give only the option's
  // name, others the wording with its permitted range.
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  };
  TempDir files;
  const std::string farPointer = (files / "far.ndjson").string();
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // any run reads it. The x is a valid double but far beyond what a float can hold.
  std::ofstream(farPointer) << R"({"t": 0.1, "kind": "down", "x": 1e300, "y": 5})" << '\n';
  const std::vector<Case> cases = {
      {{"--headless", "--no-such-option"}, "--no-such-option"},
      {{"--headless", "--frames", "many"}, "--frames"},
      {{"--headless", "--scene", "99", "--frames", "1"}, "--scene"},
      {{"--headless", "--seconds", "nan"}, "--seconds: 'nan' is not a number from 0 to 1e+07"},
      {{"--headless", "--seconds", "inf"}, "--seconds"},
      {{"--headless", "--fixed-dt", "nan", "--frames", "1"}, "--fixed-dt: 'nan' is not a number from 0.0001 to 1"},
      {{"--headless", "--fixed-dt", "1e-300", "--seconds", "1"}, "--fixed-dt"},
      {{"--headless", "--frames", "99999999999999999999"},
       "--frames: '99999999999999999999' is not a whole number from 0 to 2147483647"},
      {{"--headless", "--frames", "1", "--input", "/dev/zero"}, "/dev/zero: the input file is larger than 64 MiB"},
      {{"--headless", "--frames", "1", "--input", farPointer}, farPointer + ":1: \"x\" is 1e+300"},
  };
  for (const auto& c : cases) {
    // A directory per case keeps one run's save from affecting the next.
    TempDir save;
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--save-dir", save.path().string()});
    auto run = RunGame(args);
    // The run must end by itself; a crash by signal does not count as a refusal.
    ASSERT_TRUE(run.exited);
    EXPECT_NE(run.exitCode, 0) << c.mentions;
    EXPECT_NE(run.output.find(c.mentions), std::string::npos) << run.output;
  }
}

TEST(GameRun, BrokenContentFileStopsTheRunBeforeAWorldStartsAndNamesTheFile) {
  TempDir save, copy;
  const auto content = copy / "content";
  std::filesystem::copy(HL_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
  // The untouched copy has to run first, so that the later failures can be put down to the change
  // and not to the copying.
  auto untouched = RunGame({"--headless", "--content", content.string(), "--save-dir", save.path().string(), "--frames", "10"});
  ASSERT_EQ(untouched.exitCode, 0) << untouched.output;

  {
    std::ofstream broken(content / "framework" / "values.json");
    // The whole file is replaced by one entry whose saveKey is a number. The expected message
    // points to it by file and by JSON path, where /0 is the first element of the array.
    broken << "[{\"class\": \"ScriptableInt\", \"id\": \"framework/PlayerLevel\", \"fields\": {\"saveKey\": 7}}]";
  }
  auto run = RunGame({"--headless", "--content", content.string(), "--save-dir", save.path().string(), "--frames", "10"});
  ASSERT_TRUE(run.exited);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("content/framework/values.json: /0/fields/saveKey: expected a string"), std::string::npos)
      << run.output;

  // A folder without a build list has no game to start.
  std::filesystem::remove_all(content);
  // A fresh copy brings back a good values.json, leaving the missing build list as the only thing
  // wrong.
  std::filesystem::copy(HL_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
  std::filesystem::remove(content / "scenes" / "build.json");
  auto unbuilt =
      RunGame({"--headless", "--content", content.string(), "--save-dir", save.path().string(), "--frames", "10"});
  ASSERT_TRUE(unbuilt.exited);
  EXPECT_NE(unbuilt.exitCode, 0);
  EXPECT_NE(unbuilt.output.find("content/scenes/build.json: /: is missing"), std::string::npos) << unbuilt.output;
}

TEST(GameRun, ASaveThatCannotBeWrittenIsRefusedBeforeTheGameStarts) {
  TempDir save;
  // A normal run creates the save file, since there must be one to make read-only.
  ASSERT_EQ(RunGame({"--headless", "--save-dir", save.path().string(), "--frames", "10"}).exitCode, 0);
  testsupport::ReadOnlyPath readOnly(save / "progress.sqlite3");
  // Root may write to a file whatever its permission bits say, so the protection is tested before
  // anything is concluded from it.
  if (!readOnly.holds()) GTEST_SKIP() << "this file system cannot make a file read-only for root";
  auto run = RunGame({"--headless", "--save-dir", save.path().string(), "--frames", "10"});
  ASSERT_TRUE(run.exited);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("progress.sqlite3: the file is read-only"), std::string::npos) << run.output;
}

// The disk fills mid-run (a cap on file sizes that the WAL file reaches after a few commits): the
// run plays on, tries again, and ends saying that progress was not saved; the file is unharmed.
TEST(GameRun, SavingThatFailsMidRunEndsAHeadlessRunWithANonZeroStatus) {
  TempDir save;
  const std::vector<std::string> run = {"--headless", "--save-dir", save.path().string(), "--autoplay", "--seconds",
                                        "40"};
  // This run creates a good save without the cap and counts launch 1. The capped run counts launch
  // 2 before its commits start to fail, which is why 2 is expected below.
  ASSERT_EQ(RunGame({"--headless", "--save-dir", save.path().string(), "--frames", "10"}).exitCode, 0);
  testsupport::ChildResult full;
  {
    // The limit lives only in this block, so the last run can write normally again.
    testsupport::FileSizeLimit limit(40000);
    full = RunGame(run);
  }
  ASSERT_TRUE(full.exited) << full.output;
  EXPECT_NE(full.exitCode, 0) << full.output;
  EXPECT_NE(full.output.find("Preferences: commit to"), std::string::npos) << full.output;
  EXPECT_NE(full.output.find("progress was not saved"), std::string::npos) << full.output;
  EXPECT_EQ(SavedInt(save / "progress.sqlite3", "AppOpensCount"), 2) << "what was committed before stays";

  // The save must still open as an ordinary one, not be reported as unreadable and replaced.
  auto after = RunGame({"--headless", "--save-dir", save.path().string(), "--frames", "10"});
  EXPECT_EQ(after.exitCode, 0) << after.output;
  EXPECT_EQ(after.output.find("unreadable"), std::string::npos) << after.output;
}
