#pragma once
// File systems that refuse writes, for tests of saving: a path made read-only, and a cap on how
// large this process (and the children it starts meanwhile) may make any file, as a full disk does.

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace testsupport {

// Takes the write bits off a file or folder and, when the tests run as root (whom the bits do not
// stop), sets the file system's immutable flag too; both are undone when the object goes.
class ReadOnlyPath {
 public:
  explicit ReadOnlyPath(std::filesystem::path path);
  ~ReadOnlyPath();
  ReadOnlyPath(const ReadOnlyPath&) = delete;
  ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

  // Whether writing to the path is refused now (false on a file system without the flag, as root).
  bool holds() const;

 private:
  std::filesystem::path path_;
  std::filesystem::perms before_;
  bool immutable_ = false;
};

// Writes that would take a file past `bytes` fail (EFBIG) instead of raising SIGXFSZ, until the
// object goes; children started meanwhile inherit both.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*signalBefore_)(int) = nullptr;
};

}  // namespace testsupport
