// The content loader on any file in an otherwise sound content folder: it loads, or refuses with a
// ContentError; anything else (a crash, another exception, a hang) is a finding.
//
// The input's first line is the file's path inside content/ (say "items/ItemTypes.json"); the rest
// is the file's text. The folder is a copy of the game's content, set back after every run.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <spdlog/spdlog.h>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Content.h"
#include "engine/core/Runtime.h"
#include "game/GameClassList.h"

namespace fs = std::filesystem;

namespace {

fs::path gRoot;     // the folder holding the copy
fs::path gContent;  // the copy itself

std::optional<std::string> Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A path that stays inside the folder: relative, no "..", a .json file at most four folders down.
bool Usable(std::string_view path) {
  if (path.empty() || path.size() > 120 || path.front() == '/' || !path.ends_with(".json")) return false;
  if (path.find("..") != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  if (path.find("//") != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
  int depth = 0;
  for (char c : path) depth += c == '/';
  return depth <= 4;
}

// Installs the run's registry for the game code that looks it up, as the game does, until the run ends.
struct CurrentAssets {
  explicit CurrentAssets(engine::AssetRegistry& assets) { engine::AssetRegistry::SetCurrent(&assets); }
  ~CurrentAssets() { engine::AssetRegistry::SetCurrent(nullptr); }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  game::RegisterGameClasses(engine::ClassRegistry::Global());
  char pattern[] = "/tmp/hl-content-fuzz-XXXXXX";
  gRoot = mkdtemp(pattern);
  gContent = gRoot / "content";
  fs::copy(HL_CONTENT_DIR, gContent, fs::copy_options::recursive);
  std::atexit([] { fs::remove_all(gRoot); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  if (newline == std::string_view::npos || !Usable(input.substr(0, newline))) return 0;
  const fs::path file = gContent / std::string(input.substr(0, newline));
  std::error_code error;
  if (fs::exists(file.parent_path(), error) && !fs::is_directory(file.parent_path(), error)) return 0;
  if (fs::is_directory(file, error)) return 0;

  const std::optional<std::string> original = Read(file);
  fs::path made = file.parent_path();  // the topmost folder this run creates, if any
  while (!fs::exists(made.parent_path(), error)) made = made.parent_path();
  const bool newFolder = !fs::exists(file.parent_path(), error);
  fs::create_directories(file.parent_path(), error);
  Write(file, input.substr(newline + 1));

  try {
    engine::Runtime runtime;
    engine::AssetRegistry assets;
    CurrentAssets current(assets);
    engine::Content::Load(gContent, runtime, assets);
  } catch (const engine::ContentError&) {
  }

  if (original) {
    Write(file, *original);
  } else if (newFolder) {
    fs::remove_all(made);
  } else {
    fs::remove(file);
  }
  return 0;
}
