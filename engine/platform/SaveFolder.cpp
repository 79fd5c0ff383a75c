#include "engine/platform/SaveFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

// access() asks the kernel the same question a write would: it answers for the real user (root
// included), a read-only mount and an immutable folder, which the mode bits alone do not tell.
std::string PrepareSaveFolder(const fs::path& folder) {
  if (folder.empty()) return {};
  std::error_code error;
  if (!fs::exists(fs::symlink_status(folder, error))) {
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), error);
    if (error) return "cannot create folder " + folder.parent_path().string() + ": " + error.message();
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
      return "cannot create folder " + folder.string() + ": " + std::strerror(errno);
  }
  if (!fs::is_directory(folder, error)) return "cannot create folder " + folder.string() + ": it is not a folder";
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "the save folder " + folder.string() + " is not writable (" + std::strerror(errno) + ")";
  return {};
}

std::string CreatePrivateFile(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return {};
  }
  if (errno == EEXIST) return {};
  return "cannot create " + file.string() + ": " + std::strerror(errno);
}

}  // namespace engine
