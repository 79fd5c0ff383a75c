// The preference store's open on any file: it opens, recovers by moving the file aside, or
// refuses, and a store it opens reads, writes and commits.
//
// The input is the store file's bytes; a line "-----wal-----\n" in it splits off the bytes of a
// -wal file to lay beside it.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spdlog/spdlog.h>
#include <string>
#include <string_view>

#include "engine/platform/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kWalSeparator = "-----wal-----\n";

fs::path gFolder;

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  char pattern[] = "/tmp/hl-store-fuzz-XXXXXX";
  gFolder = mkdtemp(pattern);
  std::atexit([] { fs::remove_all(gFolder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto& entry : fs::directory_iterator(gFolder)) fs::remove_all(entry.path());
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const fs::path file = gFolder / "progress.sqlite3";
  const std::size_t split = bytes.find(kWalSeparator);
  Write(file, bytes.substr(0, split));
  if (split != std::string_view::npos) Write(fs::path(file) += "-wal", bytes.substr(split + kWalSeparator.size()));

  auto opened = engine::PreferenceStore::Open(file);
  if (!opened.store) return 0;
  engine::PreferenceStore& store = *opened.store;
  for (const auto& entry : store.Entries()) {
    store.GetInt(entry.key);
    store.GetStringArray(entry.key);
  }
  store.SetInt("AppOpensCount", 2);
  store.SetString("QuitTime_", "12/25/2026 10:00:00");
  store.Commit();
  opened.store.reset();
  // What it wrote opens again, as the next launch would.
  auto again = engine::PreferenceStore::Open(file);
  if (!again.store) std::abort();
  return 0;
}
