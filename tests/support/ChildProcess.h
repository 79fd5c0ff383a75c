#pragma once
// Runs the game binary as a child process and reports how it ended, for end-to-end tests.

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ChildResult {
  bool exited = false;    // ended through exit()
  int exitCode = -1;      // when exited
  int signal = 0;         // when killed by a signal
  std::string output;     // stdout and stderr together
};

// Runs HL_GAME_BINARY with the arguments and waits for it to end.
ChildResult RunGame(const std::vector<std::string>& args);

// A fresh, empty folder under the system's temporary folder; removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
