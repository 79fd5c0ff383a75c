/*
 * Makes writes fail for real by changing kernel state, a path's mode and inode flags or the
 * process's file size limit, and puts the old state back in the destructors.
 */
#include "support/FileFaults.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testsupport {

namespace fs = std::filesystem;

namespace {

bool SetImmutable(const fs::path& path, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  // Starting from the flags just read keeps the file's other attributes, since the set call
  // replaces them all.
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

ReadOnlyPath::ReadOnlyPath(fs::path path) : path_(std::move(path)), before_(fs::status(path_).permissions()) {
  fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  if (::geteuid() == 0) immutable_ = SetImmutable(path_, true);
}

ReadOnlyPath::~ReadOnlyPath() {
  // The flag goes first, because an immutable file refuses a mode change even from root.
  if (immutable_) SetImmutable(path_, false);
  fs::permissions(path_, before_);
}

bool ReadOnlyPath::holds() const { return ::access(path_.c_str(), W_OK) != 0; }

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
  ::getrlimit(RLIMIT_FSIZE, &before_);
  rlimit capped = before_;
  // Only the soft limit changes, so an unprivileged process may raise it again afterwards.
  capped.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &capped);
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &before_);
  std::signal(SIGXFSZ, signalBefore_);
}

}  // namespace testsupport
