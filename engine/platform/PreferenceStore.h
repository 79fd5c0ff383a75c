#pragma once
// The game's saved preferences and progress: integer and string values by key, kept in one SQLite file.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PreferenceStore {
 public:
  using Value = std::variant<int, std::string>;

  // One stored key and its value, as listed by Entries().
  struct Entry {
    std::string key;
    Value value;
    bool operator==(const Entry&) const = default;
  };

  // Opened an existing store, Created a new one, moved an unreadable file aside first, or Failed.
  enum class OpenStatus { Opened, Created, RecoveredFromCorrupt, Failed };

  // What Open() did: store is null exactly when status is Failed, and message then says why.
  struct OpenResult {
    std::unique_ptr<PreferenceStore> store;
    OpenStatus status = OpenStatus::Failed;
    std::filesystem::path movedAside;
    std::string message;
  };

  // Layout version kept in the file's PRAGMA user_version.
  static constexpr int kSchemaVersion = 1;

  // Opens or creates the store at file (creating missing folders, 0700, and the file, 0600); an
  // unreadable file is moved aside; a store that could not be written to is refused.
  static OpenResult Open(const std::filesystem::path& file);
  // A store without a file: Commit() only clears the pending changes.
  static std::unique_ptr<PreferenceStore> InMemory();

  // The store the app installed for game code; null when none is installed.
  static PreferenceStore* Current();
  static void SetCurrent(PreferenceStore* store);

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  // Commits pending changes; stops being Current() if it was.
  ~PreferenceStore();

  bool HasKey(std::string_view key) const;
  // The integer under key; fallback when the key is missing or holds a string.
  int GetInt(std::string_view key, int fallback = 0) const;
  // The string under key; fallback when the key is missing or holds an integer.
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  // True exactly when key holds the integer 1; fallback when the key is missing or holds a string.
  bool GetBool(std::string_view key, bool fallback = false) const;
  // The strings written by SetStringArray(); empty when the key is missing or holds anything else.
  std::vector<std::string> GetStringArray(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string value);
  // Stores 1 for true and 0 for false.
  void SetBool(std::string_view key, bool value);
  // Stores the strings as one string value under key.
  void SetStringArray(std::string_view key, std::span<const std::string> values);

  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every change since the last commit in one transaction; does nothing when there is none.
  // False when the write failed: the changes stay pending and the next commit tries them again.
  bool Commit();
  bool HasPendingChanges() const;
  // Whether the last commit that had something to write failed.
  bool CommitFailing() const { return commitFailing_; }
  // Commits that failed since the store was opened, and why the last one did.
  int FailedCommits() const { return failedCommits_; }
  const std::string& LastCommitError() const { return lastCommitError_; }

  // Every key with its value, sorted by key.
  std::vector<Entry> Entries() const;
  // The file behind the store; empty for an in-memory store.
  const std::filesystem::path& File() const { return file_; }

 private:
  struct Database;
  using ValueMap = std::map<std::string, Value, std::less<>>;

  PreferenceStore(std::unique_ptr<Database> database, std::filesystem::path file, ValueMap values);
  void Put(std::string_view key, Value value);
  bool WriteChanges(std::string& error);

  std::unique_ptr<Database> database_;
  std::filesystem::path file_;
  ValueMap values_;
  std::set<std::string, std::less<>> dirty_;
  bool clearAll_ = false;
  bool commitFailing_ = false;
  int failedCommits_ = 0;
  std::string lastCommitError_;
};

}  // namespace engine
