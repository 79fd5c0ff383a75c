/*
 * Checks the preference store against real SQLite files, from the first open through commits,
 * reopening and recovery. Writes collect in memory until Commit() or the destructor puts them into
 * the file in one transaction, so the tests look at both sides: the open store, and the file as a
 * second store or a raw connection sees it. Open() reports how it got its store, and the later
 * tests drive it with damaged, newer, unwritable and full-disk files. Many tests rely on a store
 * being destroyed at the end of a block or statement, which is what saves and closes it.
 */
#include "engine/platform/PreferenceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/platform/AnalyticsSink.h"
#include "platform/PlatformTestSupport.h"
#include "support/FileFaults.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::SizeIs;
using testing::LogCapture;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
using OpenStatus = PreferenceStore::OpenStatus;
using Entry = PreferenceStore::Entry;

// Runs SQL on the file through a connection of the test's own, to set up or read back a file the way
// another program (or another build of the game) would.
void ExecRaw(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The text is copied before SQLite's buffer is freed; the pointer is null when nothing went
  // wrong.
  std::string text = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  // Asserted after the close, because a failed ASSERT returns at once and would leave the
  // connection open.
  ASSERT_EQ(code, SQLITE_OK) << text;
}

// Gives the first column of the first row. If the file or the SQL is bad, the statement stays
// null, stepping it does not yield a row, and the result is -1.
int QueryIntRaw(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
  int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

// Number of committed transactions in the current generation of a WAL file: frames whose salts
// match the header, counting those that carry the database size, which only a commit's last frame does.
int WalCommits(const fs::path& file) {
  // += appends to the file name itself, where / would add a path component: progress.sqlite3
  // becomes progress.sqlite3-wal.
  std::string wal = ReadBytes(fs::path(file) += "-wal");
  // Reads a big-endian 32-bit number: the bytes 00 00 10 00 give 4096. The cast to an unsigned
  // byte comes first so that bytes from 0x80 up are not sign-extended.
  auto word = [&](std::size_t at) {
    return (std::uint32_t(std::uint8_t(wal[at])) << 24) | (std::uint32_t(std::uint8_t(wal[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(wal[at + 2])) << 8) | std::uint32_t(std::uint8_t(wal[at + 3]));
  };
  // The WAL header takes 32 bytes. A missing file reads as an empty string and so counts as no
  // commits.
  if (wal.size() < 32) return 0;
  // Each frame is a 24-byte header followed by one page, whose size is at offset 8 of the WAL
  // header. With 4096-byte pages a frame is 4120 bytes, so frames start at 32, 4152 and so on.
  std::size_t frameSize = 24 + word(8);
  int commits = 0;
  for (std::size_t at = 32; at + frameSize <= wal.size(); at += frameSize) {
    // When SQLite starts the WAL over from the front it changes the salts, and old frames may
    // remain behind the new ones. The first mismatch therefore ends the current generation.
    if (word(at + 8) != word(16) || word(at + 12) != word(20)) break;
    if (word(at + 4) != 0) ++commits;
  }
  return commits;
}

class PreferenceStoreFile : public ::testing::Test {
 protected:
  fs::path File() const { return folder / "progress.sqlite3"; }

  // A wrong status is recorded but does not stop the test, and the store is handed over as it is,
  // null if the open failed.
  std::unique_ptr<PreferenceStore> Reopen(OpenStatus expected = OpenStatus::Opened) const {
    auto result = PreferenceStore::Open(File());
    EXPECT_EQ(result.status, expected) << result.message;
    return std::move(result.store);
  }

  // As a member of the fixture it outlives the stores that a test body declares.
  TempFolder folder;
};

TEST_F(PreferenceStoreFile, ValuesReachTheFileOnlyWhenCommittedAndMissingFoldersAreCreated) {
  fs::path file = folder / "saves" / "slot1" / "progress.sqlite3";
  auto opened = PreferenceStore::Open(file);
  ASSERT_EQ(opened.status, OpenStatus::Created) << opened.message;
  PreferenceStore& writer = *opened.store;

  writer.SetInt("coins", 250);
  writer.SetString("farm.name", "Sunny Acres");
  EXPECT_TRUE(writer.HasPendingChanges());
  EXPECT_EQ(writer.GetInt("coins"), 250) << "reads see uncommitted writes";

  // Opened while the writer still holds its changes. The status is Opened, not Created, because
  // the table is in the file from the first open; only the values are missing.
  auto before = PreferenceStore::Open(file);
  ASSERT_EQ(before.status, OpenStatus::Opened) << before.message;
  EXPECT_THAT(before.store->Entries(), IsEmpty());

  writer.Commit();
  EXPECT_FALSE(writer.HasPendingChanges());
  auto after = PreferenceStore::Open(file);
  ASSERT_EQ(after.status, OpenStatus::Opened) << after.message;
  EXPECT_EQ(after.store->GetInt("coins"), 250);
  EXPECT_EQ(after.store->GetString("farm.name"), "Sunny Acres");
}

TEST_F(PreferenceStoreFile, DestroyingTheStoreCommitsWhatIsPending) {
  // The store is a temporary, so its destructor runs at the end of this statement, before the next
  // line opens the file again.
  Reopen(OpenStatus::Created)->SetInt("level", 7);
  EXPECT_EQ(Reopen()->GetInt("level"), 7);
}

TEST_F(PreferenceStoreFile, OneCommitWritesEveryChangeInOneTransaction) {
  auto store = Reopen(OpenStatus::Created);
  store->SetInt("doomed", 1);
  store->Commit();
  // Taken after the setup commit, since creating the table and writing "doomed" may add commits of
  // their own.
  int commitsBefore = WalCommits(File());

  for (int i = 0; i < 1000; ++i) store->SetInt("crop." + std::to_string(i), i);
  store->SetString("farm.name", "Windmill Hill");
  store->DeleteKey("doomed");
  store->Commit();

  // Counted while the store is still open, because SQLite removes the WAL when the last connection
  // closes. The 1000 numbers, the string and the delete must add a single commit between them.
  EXPECT_EQ(WalCommits(File()) - commitsBefore, 1);
  auto reopened = PreferenceStore::Open(File());
  ASSERT_TRUE(reopened.store) << reopened.message;
  // 1000 crops and the farm name; "doomed" is gone.
  EXPECT_THAT(reopened.store->Entries(), SizeIs(1001));
  EXPECT_EQ(reopened.store->GetInt("crop.999", -1), 999);
  EXPECT_FALSE(reopened.store->HasKey("doomed"));
}

TEST_F(PreferenceStoreFile, WritesThatChangeNothingLeaveNothingToCommit) {
  auto store = Reopen(OpenStatus::Created);
  store->SetInt("coins", 5);
  store->SetString("farm.name", "Oak Farm");
  store->Commit();
  int commitsBefore = WalCommits(File());

  // The same values again and a delete of an absent key: the store has to compare with what it
  // holds, not just note that a setter was called.
  store->SetInt("coins", 5);
  store->SetString("farm.name", "Oak Farm");
  store->DeleteKey("never.set");
  EXPECT_FALSE(store->HasPendingChanges());
  store->Commit();

  EXPECT_EQ(WalCommits(File()), commitsBefore);
}

TEST_F(PreferenceStoreFile, ValuesKeepTheirTypeAcrossReopenAndTheOtherTypeReadsAsFallback) {
  // Listed in key order, because the list is compared with Entries() as it stands. The "42" would
  // show a column that turns numeric-looking text into a number, and the two limits would show a
  // narrowed integer.
  const std::vector<Entry> stored = {
      {"empty.text", std::string()},
      {"greeting", std::string("hello")},
      {"number.max", INT_MAX},
      {"number.min", INT_MIN},
      {"number.zero", 0},
      {"text.looks.numeric", std::string("42")},
  };
  {
    auto store = Reopen(OpenStatus::Created);
    for (const Entry& entry : stored) {
      std::visit([&](const auto& value) {
        // Picks the setter by the type the entry holds. The decay strips const and the reference,
        // without which the comparison with int would never match.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) store->SetInt(entry.key, value);
        else store->SetString(entry.key, value);
      }, entry.value);
    }
    store->Commit();
  }

  auto store = Reopen();
  EXPECT_EQ(store->Entries(), stored) << "sorted by key, each with the type it was written with";
  // Text is not parsed on the way out: "42" stays text, so the integer read gives its fallback.
  EXPECT_EQ(store->GetInt("text.looks.numeric", -1), -1);
  EXPECT_EQ(store->GetString("number.zero", "fallback"), "fallback");
  EXPECT_EQ(store->GetInt("missing", 3), 3);
  EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");

  store->SetString("number.zero", "now text");
  EXPECT_EQ(store->GetInt("number.zero", -1), -1) << "a write replaces the type too";
}

TEST_F(PreferenceStoreFile, DeletesReachTheFileOnCommit) {
  {
    auto store = Reopen(OpenStatus::Created);
    for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
    store->Commit();
    // Left uncommitted on purpose; the closing brace destroys the store, and that writes the
    // delete.
    store->DeleteKey("b");
  }
  EXPECT_EQ(Reopen()->Entries(), (std::vector<Entry>{{"a", 1}, {"c", 1}}));
  {
    auto store = Reopen();
    // The order matters: the set that follows must survive the pending clear, so the file ends up
    // with "d" alone.
    store->DeleteAll();
    EXPECT_THAT(store->Entries(), IsEmpty());
    store->SetInt("d", 4);
  }
  EXPECT_EQ(Reopen()->Entries(), (std::vector<Entry>{{"d", 4}}));
}

TEST_F(PreferenceStoreFile, KeysAndValuesThatLookLikeSqlAreStoredVerbatim) {
  using namespace std::string_literals;
  // Each text serves as key and as value. The s suffix keeps all 10 characters of "nul\0inside";
  // as a plain C string it would end after 3.
  const std::vector<std::string> texts = {
      "x'); DROP TABLE prefs;--",
      "\"; DELETE FROM prefs; --",
      "?1 :key @key $key",
      "100% _wild_ [cards]",
      "it's the farmer's",
      "зерно 🌽",
      "nul\0inside"s,
      "",
  };
  {
    auto store = Reopen(OpenStatus::Created);
    for (const std::string& text : texts) store->SetString(text, text);
    store->SetInt("survivor", 1);
    store->Commit();
  }
  auto store = Reopen();
  // Eight texts and the survivor make nine. The count would show keys cut short or merged into one
  // another.
  EXPECT_THAT(store->Entries(), SizeIs(texts.size() + 1));
  // The fallback differs from each of the texts, so a lost key cannot pass for a match.
  for (const std::string& text : texts) EXPECT_EQ(store->GetString(text, "missing"), text) << text;
  EXPECT_EQ(store->GetInt("survivor"), 1);
}

TEST_F(PreferenceStoreFile, StringArraysRoundTripAsOneValue) {
  // Commas, quotes, backslashes, brackets and line breaks are here because a simple join and split
  // would tear these names apart.
  const std::vector<std::string> crops = {
      "wheat", "corn, sweet", "say \"hi\"", "back\\slash", "[\"fake\", \"array\"]", "new\nline", "ünïcødé 🌾", "",
  };
  {
    auto store = Reopen(OpenStatus::Created);
    store->SetStringArray("unlocked.crops", crops);
    store->SetStringArray("unlocked.tools", std::vector<std::string>{});
  }
  auto store = Reopen();
  EXPECT_EQ(store->GetStringArray("unlocked.crops"), crops);
  EXPECT_THAT(store->GetStringArray("unlocked.tools"), IsEmpty());
  // The empty array counts as an entry of its own: it is stored, not treated as an absent key.
  EXPECT_THAT(store->Entries(), SizeIs(2));
}

TEST(PreferenceStore, StringArrayReadsOfAnythingElseAreEmpty) {
  auto store = PreferenceStore::InMemory();
  store->SetInt("number", 3);
  store->SetString("plain", "wheat,corn");
  // A well-formed array, but of numbers; the element type has to be checked as well as the syntax.
  store->SetString("not.strings", "[1, 2]");
  for (const char* key : {"missing", "number", "plain", "not.strings"}) {
    EXPECT_THAT(store->GetStringArray(key), IsEmpty()) << key;
  }
}

TEST(PreferenceStore, BoolIsTrueExactlyWhenTheIntegerIsOne) {
  struct Case {
    const char* what;
    // The monostate stands for a key that was never set.
    std::variant<std::monostate, int, std::string> stored;
    bool fallback;
    bool expected;
  };
  // In the integer rows the fallback is the opposite of the expected result, so a read that
  // ignored the stored value would fail. In the missing and text rows the fallback is what must
  // come back.
  const Case cases[] = {
      {"missing, fallback false", std::monostate{}, false, false},
      {"missing, fallback true", std::monostate{}, true, true},
      {"1", 1, false, true},
      {"0", 0, true, false},
      {"2", 2, true, false},
      {"-1", -1, true, false},
      {"text \"1\"", std::string("1"), false, false},
      {"text \"true\"", std::string("true"), true, true},
  };
  for (const Case& c : cases) {
    auto store = PreferenceStore::InMemory();
    if (const int* number = std::get_if<int>(&c.stored)) store->SetInt("flag", *number);
    if (const std::string* text = std::get_if<std::string>(&c.stored)) store->SetString("flag", *text);
    EXPECT_EQ(store->GetBool("flag", c.fallback), c.expected) << c.what;
  }

  auto store = PreferenceStore::InMemory();
  store->SetBool("on", true);
  store->SetBool("off", false);
  // Bools are kept as the integers 0 and 1, with no type of their own.
  EXPECT_EQ(store->Entries(), (std::vector<Entry>{{"off", 0}, {"on", 1}}));
}

TEST(PreferenceStore, InMemoryStoreCommitsWithoutAFile) {
  auto store = PreferenceStore::InMemory();
  store->SetInt("coins", 9);
  ASSERT_TRUE(store->HasPendingChanges());
  store->Commit();
  EXPECT_FALSE(store->HasPendingChanges());
  EXPECT_EQ(store->GetInt("coins"), 9);
  EXPECT_TRUE(store->File().empty());
}

TEST(PreferenceStore, ADestroyedCurrentStoreIsNoLongerCurrent) {
  auto store = PreferenceStore::InMemory();
  // The test keeps ownership, so the store must clear the current pointer itself when it is
  // destroyed.
  PreferenceStore::SetCurrent(store.get());
  EXPECT_EQ(PreferenceStore::Current(), store.get());
  store.reset();
  EXPECT_EQ(PreferenceStore::Current(), nullptr);
}

// Bytes that are not a database: fixed seed, so every run sees the same garbage.
std::string RandomBytes(std::size_t count) {
  std::mt19937 random(20240601);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

// The bytes of a real store file with a few hundred values, a dozen pages or so.
std::string RealDatabase(const fs::path& file) {
  {
    auto store = PreferenceStore::Open(file).store;
    for (int i = 0; i < 300; ++i) store->SetString("field." + std::to_string(i), std::string(100, 'w'));
  }
  // Read after the block has closed the store: closing the last connection folds the WAL into the
  // main file, so these bytes are the whole database.
  std::string bytes = ReadBytes(file);
  fs::remove(file);
  return bytes;
}

enum class Damage { RandomBytes, TruncatedDatabase, ScrambledPage };

std::string DamagedBytes(Damage damage, const fs::path& scratch) {
  switch (damage) {
    case Damage::RandomBytes: return RandomBytes(8192);
    // Cut in half, as a full disk or a bad copy leaves it.
    case Damage::TruncatedDatabase: {
      std::string bytes = RealDatabase(scratch);
      // The header at the front survives, so the file still looks like SQLite but is shorter than
      // the pages it refers to.
      return bytes.substr(0, bytes.size() / 2);
    }
    // Header intact, the body of page 3 overwritten: only the integrity check notices.
    case Damage::ScrambledPage: {
      std::string bytes = RealDatabase(scratch);
      // The SQLite header keeps the page size as a big-endian 16-bit number at offset 16: 0x10
      // 0x00 is 4096.
      std::size_t pageSize = (std::size_t(std::uint8_t(bytes[16])) << 8) | std::uint8_t(bytes[17]);
      // Page 3 starts after two whole pages. With 4096-byte pages this overwrites bytes 8200 to
      // 10239, leaving the first 8 bytes of the page and its second half as they were.
      for (std::size_t i = 2 * pageSize + 8; i < 2 * pageSize + pageSize / 2; ++i) bytes[i] = char(i * 37);
      return bytes;
    }
  }
  return {};
}

class PreferenceStoreDamagedFile : public PreferenceStoreFile, public ::testing::WithParamInterface<Damage> {};

TEST_P(PreferenceStoreDamagedFile, IsMovedAsideWithOneWarningAndAFreshStoreOpens) {
  std::string bad = DamagedBytes(GetParam(), folder / "source.sqlite3");
  WriteBytes(File(), bad);
  // A WAL belongs to its database, so it has to move along with it; left behind, it would sit
  // beside the fresh store under the name SQLite looks for.
  WriteBytes(fs::path(File()) += "-wal", "left over from the bad file");

  LogCapture log;
  auto result = PreferenceStore::Open(File());

  ASSERT_EQ(result.status, OpenStatus::RecoveredFromCorrupt) << result.message;
  EXPECT_EQ(result.movedAside.parent_path(), File().parent_path());
  EXPECT_THAT(result.movedAside.filename().string(), MatchesRegex(R"(progress\.sqlite3\.corrupt-[0-9]{8}-[0-9]{6})"));
  EXPECT_EQ(ReadBytes(result.movedAside), bad);
  EXPECT_EQ(ReadBytes(fs::path(result.movedAside) += "-wal"), "left over from the bad file");
  ASSERT_THAT(log.Lines(), SizeIs(1));
  EXPECT_THAT(log.Lines()[0], HasSubstr("warning"));
  EXPECT_THAT(log.Lines()[0], HasSubstr(File().string()));
  EXPECT_THAT(log.Lines()[0], HasSubstr(result.movedAside.string()));

  EXPECT_THAT(result.store->Entries(), IsEmpty());
  result.store->SetInt("coins", 1);
  // Saves and closes the fresh store. The reopen below then expects a plain Opened, which shows
  // that the replacement is not taken for damage in its turn.
  result.store.reset();
  EXPECT_EQ(Reopen()->GetInt("coins"), 1);
}

// Gives each case a readable ending in the test's name. GoogleTest wants these to be unique and
// made of letters, digits and underscores.
std::string DamageName(const ::testing::TestParamInfo<Damage>& info) {
  switch (info.param) {
    case Damage::RandomBytes: return "RandomBytes";
    case Damage::TruncatedDatabase: return "TruncatedDatabase";
    case Damage::ScrambledPage: return "ScrambledPage";
  }
  return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(, PreferenceStoreDamagedFile,
                         ::testing::Values(Damage::RandomBytes, Damage::TruncatedDatabase, Damage::ScrambledPage),
                         DamageName);

TEST_F(PreferenceStoreFile, RepeatedRecoveryNeverOverwritesAnEarlierCopy) {
  LogCapture log;
  WriteBytes(File(), "first bad file");
  // Only the path is kept. The rest of the result, with the fresh store in it, is destroyed at the
  // end of the statement, so the file is closed before it is overwritten.
  fs::path first = PreferenceStore::Open(File()).movedAside;
  WriteBytes(File(), "second bad file");
  fs::path second = PreferenceStore::Open(File()).movedAside;

  // The two recoveries follow each other at once, so names built from digits like a timestamp must
  // still come out different.
  EXPECT_NE(first, second);
  EXPECT_EQ(ReadBytes(first), "first bad file");
  EXPECT_EQ(ReadBytes(second), "second bad file");
}

TEST_F(PreferenceStoreFile, AFileFromANewerBuildIsRefusedAndLeftUntouched) {
  // Like every store file, it is in WAL mode: opening it the usual way would put a -wal and a -shm
  // file beside it.
  ExecRaw(File(),
          "PRAGMA journal_mode = WAL;"
          "CREATE TABLE prefs(key TEXT PRIMARY KEY, ival INTEGER, sval TEXT, season INTEGER);"
          "INSERT INTO prefs VALUES ('coins', 900, NULL, 3);"
          "PRAGMA user_version = 2;");
  // ExecRaw has closed its connection by now, so the main file holds everything and no WAL is left
  // beside it.
  std::string bytes = ReadBytes(File());

  auto result = PreferenceStore::Open(File());

  EXPECT_EQ(result.status, OpenStatus::Failed);
  EXPECT_EQ(result.store, nullptr);
  EXPECT_THAT(result.message, HasSubstr(File().string()));
  EXPECT_THAT(result.message, HasSubstr("schema version 2"));
  EXPECT_EQ(ReadBytes(File()), bytes);
  // The one entry is the file itself: no -wal, no -shm and no copy moved aside.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

// Anything but a table under the name is a layout this build does not know: moved aside, like damage.
TEST_F(PreferenceStoreFile, APrefsViewIsMovedAsideLikeAnyUnusableLayout) {
  // The view has the column names a store would read, so a SELECT on it succeeds; only its kind
  // gives it away.
  ExecRaw(File(), "CREATE VIEW prefs AS SELECT 'coins' AS key, 5 AS ival, NULL AS sval;");
  LogCapture log;
  auto result = PreferenceStore::Open(File());
  ASSERT_EQ(result.status, OpenStatus::RecoveredFromCorrupt) << result.message;
  EXPECT_THAT(result.message, HasSubstr("prefs is a view"));
  EXPECT_TRUE(fs::exists(result.movedAside));
  result.store->SetInt("coins", 1);
  result.store.reset();
  EXPECT_EQ(Reopen()->GetInt("coins"), 1);
}

TEST_F(PreferenceStoreFile, AnUnversionedDatabaseWithoutTheTableGetsItAndKeepsTheRest) {
  ExecRaw(File(), "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES ('keep me');");
  {
    // Created although the file was there before: the status tells that the prefs table had to be
    // made.
    auto store = Reopen(OpenStatus::Created);
    store->SetInt("coins", 12);
  }
  EXPECT_EQ(QueryIntRaw(File(), "PRAGMA user_version"), PreferenceStore::kSchemaVersion);
  EXPECT_EQ(QueryIntRaw(File(), "SELECT count(*) FROM notes"), 1);
  EXPECT_EQ(Reopen()->GetInt("coins"), 12);
}

TEST_F(PreferenceStoreFile, AnUncreatableFileFailsNamingThePathAndReason) {
  struct Case {
    const char* what;
    fs::path file;
    // A plain function pointer, which the lambdas below convert to because they capture nothing;
    // the path comes in as an argument.
    void (*prepare)(const fs::path& file);
    const char* reason;
  };
  // The two cases fail at different stages: the first while making the parent folder, the second
  // when SQLite opens the path.
  const Case cases[] = {
      {"folder is a file", folder / "blocker" / "progress.sqlite3",
       [](const fs::path& file) { WriteBytes(file.parent_path(), "not a folder"); }, "cannot create folder"},
      {"file is a folder", folder / "taken" / "progress.sqlite3",
       [](const fs::path& file) { fs::create_directories(file); }, "unable to open"},
  };
  for (const Case& c : cases) {
    c.prepare(c.file);
    auto result = PreferenceStore::Open(c.file);
    EXPECT_EQ(result.status, OpenStatus::Failed) << c.what;
    EXPECT_EQ(result.store, nullptr) << c.what;
    // A path that cannot be opened is not a damaged file, so nothing may be renamed.
    EXPECT_TRUE(result.movedAside.empty()) << c.what;
    EXPECT_THAT(result.message, HasSubstr(c.file.string())) << c.what;
    EXPECT_THAT(result.message, HasSubstr(c.reason)) << c.what;
  }
}

// A store that could not save must say so at once, before anyone plays on it: SQLite would open a
// read-only file read-only without a word.
TEST_F(PreferenceStoreFile, AStoreThatCannotBeWrittenIsRefusedAtOpenNamingWhy) {
  struct Case {
    const char* what;
    fs::path locked;  // made read-only
    fs::path file;
    bool withStore;   // a store with a value exists there first
    const char* reason;
  };
  const Case cases[] = {
      {"read-only file in a writable folder", folder / "a" / "progress.sqlite3", folder / "a" / "progress.sqlite3", true,
       "the file is read-only"},
      {"read-only empty folder", folder / "b", folder / "b" / "progress.sqlite3", false, "is not writable"},
      {"read-only folder holding a store", folder / "c", folder / "c" / "progress.sqlite3", true, "is not writable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(c.file.parent_path());
    // The temporary store commits and closes within this statement, before the path is made
    // read-only.
    if (c.withStore) PreferenceStore::Open(c.file).store->SetInt("coins", 7);
    const std::string bytes = ReadBytes(c.file);
    testsupport::ReadOnlyPath readOnly(c.locked);
    // Permission bits do not bind root everywhere, and without a lock that holds, the open below
    // would succeed. The skip leaves the whole test, not just this case.
    if (!readOnly.holds()) GTEST_SKIP() << "this file system cannot make " << c.locked << " read-only for root";

    auto result = PreferenceStore::Open(c.file);
    EXPECT_EQ(result.status, OpenStatus::Failed);
    EXPECT_EQ(result.store, nullptr);
    EXPECT_THAT(result.message, HasSubstr(c.file.string()));
    EXPECT_THAT(result.message, HasSubstr(c.reason));
    // The parent folder exists in each case, so such a text would send the player after the wrong
    // cause.
    EXPECT_THAT(result.message, Not(HasSubstr("No such file")));
    EXPECT_EQ(ReadBytes(c.file), bytes);
  }
}

// A full disk, played by a cap on file sizes: the commit fails, keeps its changes, is logged once
// however often it fails, and the first commit that goes through again writes them all.
TEST_F(PreferenceStoreFile, ACommitThatFailsKeepsItsChangesAndALaterOneWritesThem) {
  auto store = Reopen(OpenStatus::Created);
  store->SetInt("coins", 1);
  ASSERT_TRUE(store->Commit());
  LogCapture log;
  {
    // The limit is the WAL's present size, so a commit that has to make it longer fails. The
    // 20000-byte journal needs about five 4096-byte pages, far more than the small setup commit.
    testsupport::FileSizeLimit full(static_cast<rlim_t>(fs::file_size(fs::path(File()) += "-wal")));
    store->SetString("journal", std::string(20000, 'j'));
    store->SetInt("coins", 2);
    EXPECT_FALSE(store->Commit());
    EXPECT_FALSE(store->Commit());
    EXPECT_TRUE(store->CommitFailing());
    EXPECT_EQ(store->FailedCommits(), 2);
    EXPECT_FALSE(store->LastCommitError().empty());
    EXPECT_TRUE(store->HasPendingChanges());
  }
  EXPECT_EQ(PreferenceStore::Open(File()).store->GetInt("coins"), 1) << "the failed commit left the file as it was";
  // Nothing is set again before this call: the changes come from what the failed commits kept
  // pending.
  EXPECT_TRUE(store->Commit());
  EXPECT_FALSE(store->CommitFailing());
  EXPECT_EQ(store->FailedCommits(), 2) << "the count is of the whole run";
  store.reset();
  auto reopened = Reopen();
  EXPECT_EQ(reopened->GetInt("coins"), 2);
  EXPECT_EQ(reopened->GetString("journal").size(), 20000u);
  // Three commits, two lines: the first failure and the recovery. The second failure only raises
  // the count.
  ASSERT_THAT(log.Lines(), SizeIs(2));
  EXPECT_THAT(log.Lines()[0], HasSubstr("error"));
  EXPECT_THAT(log.Lines()[1], HasSubstr("works again"));
}

fs::perms Mode(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

TEST_F(PreferenceStoreFile, TheSaveFolderAndItsFilesAreThePlayersAlone) {
  const fs::path saves = folder / "saves";
  const fs::path file = saves / "progress.sqlite3";
  auto store = PreferenceStore::Open(file).store;
  ASSERT_NE(store, nullptr);
  store->SetInt("coins", 3);
  // Committed but kept open, so that the -wal and -shm files exist when their modes are checked.
  store->Commit();
  auto analytics = AnalyticsSink::Open(saves / "analytics.ndjson");
  analytics->DesignEvent("start", 1);

  EXPECT_EQ(Mode(saves), fs::perms::owner_all);
  const fs::perms ownerReadWrite = fs::perms::owner_read | fs::perms::owner_write;
  for (const char* name : {"progress.sqlite3", "progress.sqlite3-wal", "progress.sqlite3-shm", "analytics.ndjson"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Mode(saves / name), ownerReadWrite);
  }

  // A folder the player made keeps the mode they gave it.
  const fs::path own = folder / "own";
  fs::create_directories(own);
  // Mode 0750, wider than the 0700 expected of a folder the store makes itself, so any tightening
  // would show.
  fs::permissions(own, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  PreferenceStore::Open(own / "progress.sqlite3");
  EXPECT_EQ(Mode(own), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

}  // namespace
}  // namespace engine
