#pragma once
// Fills a folder with copies of some folders of the game's content (what was in it goes first), so
// that a test loads just those parts.

#include <filesystem>
#include <initializer_list>

namespace testsupport {

inline void CopyContentParts(const std::filesystem::path& dir, std::initializer_list<const char*> parts) {
  namespace fs = std::filesystem;
  fs::remove_all(dir);
  for (const char* part : parts) {
    fs::create_directories(dir / part);
    fs::copy(fs::path(HL_CONTENT_DIR) / part, dir / part, fs::copy_options::recursive);
  }
}

}  // namespace testsupport
