#pragma once
// A fresh, empty folder for one test's files, removed with everything in it when it goes away.

#include <filesystem>
#include <string>

namespace testsupport {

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
