#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>
#include <system_error>
#include <utility>

#include "engine/platform/SaveFolder.h"

// How the preferences live on disk
// --------------------------------
// One table, prefs(key TEXT PRIMARY KEY, ival INTEGER, sval TEXT): exactly one of ival and sval is
// set, so a key holds either an integer or a string. PRAGMA user_version carries the layout version
// (kSchemaVersion). A file from a newer build (higher version) is refused untouched: overwriting it
// would throw away a player's progress that a newer build could still read.
//
// The whole table is read into memory at open, so reads never touch SQLite and cost a map lookup.
// Writes change the copy and remember the key as dirty; Commit() then writes only the dirty keys in
// one BEGIN IMMEDIATE ... COMMIT transaction through statements prepared once at open, with keys and
// values always bound as parameters. The game commits at the end of every frame that changed
// something, and at once on the save broadcast and on quit, so a commit is the unit of progress that
// survives.
//
// Invariant: a key that is not dirty has the same value in the file as in the copy. That is what lets
// a write of an unchanged value, or a delete of a missing key, stay out of the next commit.
//
// The file is in WAL mode with synchronous=NORMAL: a commit appends to the -wal file without waiting
// for fsync, which keeps a commit of a thousand keys well inside a frame, and a committed transaction
// still survives the process being killed right after (it is in the OS's file cache); only a power
// cut can lose the last commits, never corrupt the file.
//
// A file that is not a database, that SQLite reports as corrupt, or that fails PRAGMA quick_check is
// closed and renamed to "<name>.corrupt-YYYYMMDD-HHMMSS" (local time, "-2", "-3", ... added when that
// name is taken) together with its -wal, -shm and -journal companions, and a fresh store is opened in
// its place. While the file is being checked, the connection is told not to checkpoint on close, so
// the copy moved aside has exactly the bytes the player had.
//
// A store that cannot write is refused at open rather than played on: SQLite quietly opens a file
// it may not write read-only, and a folder that takes no new files fails the -wal file later. So
// the folder is checked first and the connection is asked whether it can write. A file from a newer
// build is recognised from its header before SQLite opens it, since opening a WAL file creates its
// -wal and -shm companions beside it.
//
// The game uses the store from its main thread only, so the connection is opened without SQLite's
// own mutex.

namespace engine {

namespace fs = std::filesystem;

namespace {

// A second game process holding the write lock is waited for this long before a commit gives up.
constexpr int kBusyTimeoutMs = 200;

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

PreferenceStore* currentStore = nullptr;

struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteConnection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

using ValueMap = std::map<std::string, PreferenceStore::Value, std::less<>>;

// Result codes that mean the bytes on disk are not a store we can read, as opposed to a file that
// cannot be reached at all (permissions, missing folder, full disk, another process holding it).
bool MeansUnreadable(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || code == SQLITE_IOERR_SHORT_READ;
}

// SQLite's message, plus the OS's reason when the failure came from the OS (only then is the
// connection's errno about this failure rather than left over from an earlier one).
std::string ErrorText(sqlite3* db, int code) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  int primary = code & 0xff;
  int systemError = db && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) ? sqlite3_system_errno(db) : 0;
  if (systemError != 0) text += std::string(" (") + std::strerror(systemError) + ")";
  return text;
}

SqliteStatement PrepareStatement(sqlite3* db, const char* sql, int* code) {
  sqlite3_stmt* raw = nullptr;
  *code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  return SqliteStatement(raw);
}

std::string NewerVersionReason(int version) {
  return "schema version " + std::to_string(version) + " is newer than this build reads (" +
         std::to_string(PreferenceStore::kSchemaVersion) + "); the file was left untouched";
}

// Outcome of one attempt to open the file and load its table.
struct Attempt {
  enum class Kind { Ready, Unreadable, Failed } kind = Kind::Failed;
  SqliteConnection connection;
  bool created = false;
  ValueMap values;
  std::string reason;
};

// Ends an attempt on an SQLite error; what, when given, says which step it was.
Attempt Stop(Attempt attempt, int code, std::string what = {}) {
  attempt.kind = MeansUnreadable(code) ? Attempt::Kind::Unreadable : Attempt::Kind::Failed;
  attempt.reason = (what.empty() ? what : what + ": ") + ErrorText(attempt.connection.get(), code);
  attempt.connection.reset();
  return attempt;
}

// Runs a pragma or query whose first column of the first row is all we need.
int QueryFirst(sqlite3* db, const char* sql, std::string* text) {
  int code = SQLITE_OK;
  SqliteStatement statement = PrepareStatement(db, sql, &code);
  if (code != SQLITE_OK) return code;
  code = sqlite3_step(statement.get());
  if (code == SQLITE_ROW) {
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    *text = chars ? chars : "";
    return SQLITE_OK;
  }
  text->clear();
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

// quick_check reports problems one per row, after a "*** in database main ***" heading, and may
// then stop with SQLITE_CORRUPT; the first problem says more about why the file was moved than
// that final error does.
int QuickCheck(sqlite3* db, std::string* problem) {
  int code = SQLITE_OK;
  SqliteStatement statement = PrepareStatement(db, "PRAGMA quick_check", &code);
  if (code != SQLITE_OK) return code;
  problem->clear();
  int problems = 0;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    std::string_view row = chars ? chars : "";
    if (row == "ok" || row.starts_with("*** ")) continue;
    if (problems++ == 0) *problem = row;
  }
  if (problems == 0) return code == SQLITE_DONE ? SQLITE_OK : code;
  if (problems > 1) *problem += " (and " + std::to_string(problems - 1) + " more)";
  return SQLITE_OK;
}

// Reads the table; rows that hold neither a usable integer nor a string (only possible when the
// file was edited by hand) are skipped, left in the file, and counted in one warning.
int LoadValues(sqlite3* db, ValueMap* values, std::string* what) {
  int code = SQLITE_OK;
  SqliteStatement statement = PrepareStatement(db, "SELECT key, ival, sval FROM prefs", &code);
  if (code != SQLITE_OK) {
    *what = "cannot read table prefs";
    return code;
  }
  int skipped = 0;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = statement.get();
    const auto* keyChars = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    std::string key(keyChars ? keyChars : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    if (sqlite3_column_type(row, 1) == SQLITE_INTEGER) {
      sqlite3_int64 number = sqlite3_column_int64(row, 1);
      if (number >= INT_MIN && number <= INT_MAX) {
        values->insert_or_assign(std::move(key), static_cast<int>(number));
        continue;
      }
    } else if (sqlite3_column_type(row, 2) == SQLITE_TEXT) {
      const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      values->insert_or_assign(std::move(key),
                               std::string(chars, static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
      continue;
    }
    ++skipped;
  }
  if (code != SQLITE_DONE) {
    *what = "cannot read table prefs";
    return code;
  }
  if (skipped > 0) spdlog::warn("Preferences: ignored {} unusable rows in table prefs", skipped);
  return SQLITE_OK;
}

Attempt OpenAndLoad(const fs::path& file) {
  Attempt attempt;
  // SQLite gives its -wal and -shm files the mode of the store file.
  if (std::string problem = CreatePrivateFile(file); !problem.empty()) {
    attempt.reason = problem;
    return attempt;
  }
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
  attempt.connection.reset(raw);
  if (code != SQLITE_OK) return Stop(std::move(attempt), code, "cannot open");
  sqlite3* db = raw;
  if (sqlite3_db_readonly(db, "main") == 1) {
    attempt.reason = "the file is read-only, so progress could not be saved";
    attempt.connection.reset();
    return attempt;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  // SQLite reads the file lazily, so a file that is not a database shows up here, on first read.
  std::string text;
  if ((code = QuickCheck(db, &text)) != SQLITE_OK) return Stop(std::move(attempt), code);
  if (!text.empty()) {
    attempt.kind = Attempt::Kind::Unreadable;
    attempt.reason = "quick_check: " + text;
    attempt.connection.reset();
    return attempt;
  }

  if ((code = QueryFirst(db, "PRAGMA user_version", &text)) != SQLITE_OK) {
    return Stop(std::move(attempt), code, "cannot read the schema version");
  }
  int version = std::atoi(text.c_str());
  if (version > PreferenceStore::kSchemaVersion) {
    attempt.kind = Attempt::Kind::Failed;
    attempt.reason = NewerVersionReason(version);
    attempt.connection.reset();
    return attempt;
  }

  if ((code = QueryFirst(db, "SELECT type FROM sqlite_master WHERE name = 'prefs'", &text)) != SQLITE_OK) {
    return Stop(std::move(attempt), code, "cannot read the schema");
  }
  // A view or an index under the table's name is a layout we do not know, like a table we cannot read.
  if (!text.empty() && text != "table") {
    attempt.kind = Attempt::Kind::Unreadable;
    attempt.reason = "prefs is a " + text + ", not a table";
    attempt.connection.reset();
    return attempt;
  }
  bool hadTable = text == "table";

  // From here on the file gets written to, so everything above has to have passed.
  if ((code = QueryFirst(db, "PRAGMA journal_mode = WAL", &text)) != SQLITE_OK) {
    return Stop(std::move(attempt), code, "cannot switch to WAL");
  }
  if (text != "wal") spdlog::warn("Preferences: {} stays in journal mode {}", file.string(), text);
  if ((code = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
    return Stop(std::move(attempt), code, "cannot set synchronous mode");
  }

  // Version 0 is a file no build of the game has set up yet (new, empty, or from before versioning).
  // Table and version are written in one transaction so a kill in between leaves version 0.
  if (!hadTable || version < PreferenceStore::kSchemaVersion) {
    static_assert(PreferenceStore::kSchemaVersion == 1, "add the migration from the previous version here");
    code = sqlite3_exec(db,
                        "BEGIN IMMEDIATE;"
                        "CREATE TABLE IF NOT EXISTS prefs("
                        "  key TEXT PRIMARY KEY NOT NULL,"
                        "  ival INTEGER,"
                        "  sval TEXT,"
                        "  CHECK ((ival IS NULL) <> (sval IS NULL))"
                        ") WITHOUT ROWID;"
                        "PRAGMA user_version = 1;"
                        "COMMIT;",
                        nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return Stop(std::move(attempt), code, "cannot create table prefs");
    }
  }

  std::string what;
  if ((code = LoadValues(db, &attempt.values, &what)) != SQLITE_OK) {
    // A prefs table we cannot select from has a layout we do not know: treat it like a damaged
    // file, which moves it aside instead of losing it.
    if ((code & 0xff) == SQLITE_ERROR) code = SQLITE_CORRUPT;
    return Stop(std::move(attempt), code, what);
  }

  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  attempt.kind = Attempt::Kind::Ready;
  attempt.created = !hadTable;
  return attempt;
}

// The layout version a file of an SQLite database carries in its header (PRAGMA user_version, a
// big-endian word at byte 60); empty for anything else or a file too short to hold one.
std::optional<int> HeaderVersion(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char header[100];
  if (!in.read(header, sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0) return std::nullopt;
  const auto byte = [&](int at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(header[at])); };
  return static_cast<int>(byte(60) << 24 | byte(61) << 16 | byte(62) << 8 | byte(63));
}

bool Taken(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

fs::path MoveAsideTarget(const fs::path& file) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  fs::path base = WithSuffix(file, std::string(".corrupt-") + stamp);
  for (int counter = 1;; ++counter) {
    fs::path candidate = counter == 1 ? base : WithSuffix(base, fmt::format("-{}", counter));
    bool free = !Taken(candidate);
    for (const char* suffix : kCompanionSuffixes) free = free && !Taken(WithSuffix(candidate, suffix));
    if (free) return candidate;
  }
}

// Moves the file and whatever companions it has. A companion left behind would be applied to the
// fresh store by SQLite, so failing to move one fails the whole recovery.
std::string MoveAside(const fs::path& file, const fs::path& target) {
  std::error_code error;
  fs::rename(file, target, error);
  if (error) return "cannot move " + file.string() + " aside: " + error.message();
  for (const char* suffix : kCompanionSuffixes) {
    fs::path companion = WithSuffix(file, suffix);
    if (!Taken(companion)) continue;
    fs::rename(companion, WithSuffix(target, suffix), error);
    if (error) return "cannot move " + companion.string() + " aside: " + error.message();
  }
  return {};
}

PreferenceStore::OpenResult Failure(const fs::path& file, std::string reason, fs::path movedAside = {}) {
  PreferenceStore::OpenResult result;
  result.status = PreferenceStore::OpenStatus::Failed;
  result.movedAside = std::move(movedAside);
  result.message = "Cannot open preferences at " + file.string() + ": " + reason;
  return result;
}

}  // namespace

struct PreferenceStore::Database {
  SqliteConnection connection;
  SqliteStatement begin, commit, rollback, upsert, erase, eraseAll;

  // Prepares every statement a commit needs; false when any of them fails.
  bool Prepare() {
    sqlite3* db = connection.get();
    int code = SQLITE_OK;
    auto prepare = [&](SqliteStatement& statement, const char* sql) {
      if (code == SQLITE_OK) statement = PrepareStatement(db, sql, &code);
    };
    prepare(begin, "BEGIN IMMEDIATE");
    prepare(commit, "COMMIT");
    prepare(rollback, "ROLLBACK");
    prepare(upsert, "INSERT OR REPLACE INTO prefs(key, ival, sval) VALUES (?1, ?2, ?3)");
    prepare(erase, "DELETE FROM prefs WHERE key = ?1");
    prepare(eraseAll, "DELETE FROM prefs");
    return code == SQLITE_OK;
  }

  // Steps a statement that returns no rows and makes it ready to run again.
  bool Run(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE;
  }
};

PreferenceStore::OpenResult PreferenceStore::Open(const fs::path& file) {
  if (std::string problem = PrepareSaveFolder(file.parent_path()); !problem.empty()) return Failure(file, problem);
  // Without a -wal file the header is the whole truth about the version, and SQLite would add one.
  if (const std::optional<int> version = HeaderVersion(file);
      version && *version > kSchemaVersion && !Taken(WithSuffix(file, "-wal"))) {
    return Failure(file, NewerVersionReason(*version));
  }

  OpenResult result;
  Attempt attempt = OpenAndLoad(file);
  if (attempt.kind == Attempt::Kind::Failed) return Failure(file, attempt.reason);
  if (attempt.kind == Attempt::Kind::Unreadable) {
    // The connection is closed by now, so the rename moves a file nobody holds.
    fs::path target = MoveAsideTarget(file);
    if (std::string moveError = MoveAside(file, target); !moveError.empty()) {
      return Failure(file, attempt.reason + "; " + moveError);
    }
    result.movedAside = target;
    result.message = "Preferences file " + file.string() + " was unreadable (" + attempt.reason + "); moved it to " +
                     target.string() + " and started with fresh preferences";
    spdlog::warn("{}", result.message);
    attempt = OpenAndLoad(file);
    if (attempt.kind != Attempt::Kind::Ready) return Failure(file, attempt.reason, target);
    result.status = OpenStatus::RecoveredFromCorrupt;
  } else {
    result.status = attempt.created ? OpenStatus::Created : OpenStatus::Opened;
  }

  auto database = std::make_unique<Database>();
  database->connection = std::move(attempt.connection);
  if (!database->Prepare()) {
    return Failure(file, "cannot prepare statements: " + ErrorText(database->connection.get(), SQLITE_ERROR),
                   result.movedAside);
  }
  result.store.reset(new PreferenceStore(std::move(database), file, std::move(attempt.values)));
  return result;
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(nullptr, {}, {}));
}

PreferenceStore::PreferenceStore(std::unique_ptr<Database> database, fs::path file, ValueMap values)
    : database_(std::move(database)), file_(std::move(file)), values_(std::move(values)) {}

PreferenceStore::~PreferenceStore() {
  Commit();
  if (currentStore == this) currentStore = nullptr;
}

PreferenceStore* PreferenceStore::Current() { return currentStore; }
void PreferenceStore::SetCurrent(PreferenceStore* store) { currentStore = store; }

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* number = std::get_if<int>(&it->second);
  return number ? *number : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* text = std::get_if<std::string>(&it->second);
  return text ? *text : fallback;
}

bool PreferenceStore::GetBool(std::string_view key, bool fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* number = std::get_if<int>(&it->second);
  return number ? *number == 1 : fallback;
}

// A string array is stored as a JSON array of strings, e.g. ["wheat","corn, sweet","say \"hi\""]:
// JSON escaping keeps commas, quotes, backslashes, control characters and NUL intact and stays
// readable in the state dump and in any SQLite browser. Strings are UTF-8 like all game text; bytes
// that are not valid UTF-8 are written as U+FFFD instead of failing the write.
std::vector<std::string> PreferenceStore::GetStringArray(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return {};
  const std::string* text = std::get_if<std::string>(&it->second);
  if (!text) return {};
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_array()) return {};
  std::vector<std::string> strings;
  strings.reserve(parsed.size());
  for (const auto& element : parsed) {
    if (!element.is_string()) return {};
    strings.push_back(element.get<std::string>());
  }
  return strings;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Put(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }
void PreferenceStore::SetBool(std::string_view key, bool value) { Put(key, value ? 1 : 0); }

void PreferenceStore::SetStringArray(std::string_view key, std::span<const std::string> values) {
  nlohmann::json array = nlohmann::json::array();
  for (const std::string& value : values) array.push_back(value);
  Put(key, array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void PreferenceStore::Put(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (it->second == value) {
    return;
  } else {
    it->second = std::move(value);
  }
  if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

// Unconditional, because the file can hold rows the copy skipped as unusable.
void PreferenceStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  clearAll_ = true;
}

bool PreferenceStore::HasPendingChanges() const { return clearAll_ || !dirty_.empty(); }

// A failed commit is rolled back and its changes stay pending, so the next commit tries them again;
// the first failure of a spell of them is logged, and so is the commit that ends it, since the game
// commits often.
bool PreferenceStore::Commit() {
  if (!HasPendingChanges()) return true;
  std::string error;
  if (database_ && !WriteChanges(error)) {
    if (!commitFailing_) spdlog::error("Preferences: commit to {} failed: {}", file_.string(), error);
    commitFailing_ = true;
    ++failedCommits_;
    lastCommitError_ = std::move(error);
    return false;
  }
  if (commitFailing_) spdlog::info("Preferences: saving to {} works again", file_.string());
  commitFailing_ = false;
  dirty_.clear();
  clearAll_ = false;
  return true;
}

bool PreferenceStore::WriteChanges(std::string& error) {
  Database& db = *database_;
  if (!db.Run(db.begin.get())) {
    error = sqlite3_errmsg(db.connection.get());
    return false;
  }
  bool ok = !clearAll_ || db.Run(db.eraseAll.get());
  for (auto key = dirty_.begin(); ok && key != dirty_.end(); ++key) {
    auto it = values_.find(*key);
    sqlite3_stmt* statement = it == values_.end() ? db.erase.get() : db.upsert.get();
    sqlite3_bind_text64(statement, 1, key->data(), key->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (it != values_.end()) {
      if (const int* number = std::get_if<int>(&it->second)) {
        sqlite3_bind_int(statement, 2, *number);
        sqlite3_bind_null(statement, 3);
      } else {
        const std::string& text = std::get<std::string>(it->second);
        sqlite3_bind_null(statement, 2);
        sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
      }
    }
    ok = db.Run(statement);
  }
  if (ok && db.Run(db.commit.get())) return true;
  // Keep the error text for the log before ROLLBACK replaces it.
  error = sqlite3_errmsg(db.connection.get());
  if (!sqlite3_get_autocommit(db.connection.get())) db.Run(db.rollback.get());
  return false;
}

std::vector<PreferenceStore::Entry> PreferenceStore::Entries() const {
  std::vector<Entry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.push_back({key, value});
  return entries;
}

}  // namespace engine
