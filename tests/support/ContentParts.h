#pragma once
// Fills a folder with copies of some folders of the game's content (what was in it goes first), so
// that a test loads just those parts; and places copies of the loaded templates.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "engine/assets/Content.h"
#include "engine/assets/Instantiate.h"

namespace testsupport {

inline void CopyContentParts(const std::filesystem::path& dir, std::initializer_list<const char*> parts) {
  namespace fs = std::filesystem;
  fs::remove_all(dir);
  for (const char* part : parts) {
    fs::create_directories(dir / part);
    fs::copy(fs::path(HL_CONTENT_DIR) / part, dir / part, fs::copy_options::recursive);
  }
}

// A copy of the named template at a place, unturned; a missing template fails the test.
inline engine::Object& PlaceTemplate(const engine::Content& content, const std::string& name, engine::Vec3 at) {
  const engine::Object* original = content.FindTemplate(name);
  EXPECT_NE(original, nullptr) << name;
  return engine::Instantiate(*original, at, engine::kIdentity);
}

}  // namespace testsupport
