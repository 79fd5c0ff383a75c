// The notice that tells the player their progress is not being saved: there exactly while the
// store's commits fail.

#include "app/SaveNotice.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Overlay.h"
#include "support/FileFaults.h"
#include "support/TempDir.h"

namespace {

// Looks for the notice by its exact text; overlay commands of other kinds are passed over by
// get_if.
bool Shown(const engine::Overlay& overlay) {
  for (const engine::OverlayCommand& command : overlay.commands())
    if (const auto* text = std::get_if<engine::OverlayText>(&command); text && text->text == app::SaveNotice::kText)
      return true;
  return false;
}

TEST(SaveNotice, ShowsWhileCommitsFailAndGoesOnceOneWorks) {
  testsupport::TempDir folder;
  const auto file = folder / "progress.sqlite3";
  auto store = engine::PreferenceStore::Open(file).store;
  ASSERT_NE(store, nullptr);
  store->SetInt("coins", 1);
  // This commit comes first because the size of the -wal file is read further down, and file_size
  // throws if the file does not exist.
  store->Commit();
  engine::Runtime runtime;
  engine::Overlay overlay;
  app::SaveNotice notice(runtime, *store, overlay);

  notice.BeginFrame();
  EXPECT_FALSE(Shown(overlay));
  {
    // The limit is the log's present size, so a commit that has to lengthen it fails. It is
    // confined to this block because the later commit must succeed.
    testsupport::FileSizeLimit full(static_cast<rlim_t>(std::filesystem::file_size(folder / "progress.sqlite3-wal")));
    store->SetString("journal", std::string(20000, 'j'));
    ASSERT_FALSE(store->Commit());
  }
  notice.BeginFrame();
  EXPECT_TRUE(Shown(overlay));

  // Empties the overlay so that Shown sees only what the next BeginFrame puts there, not the text
  // from the failing frame.
  overlay.Clear();
  ASSERT_TRUE(store->Commit());
  notice.BeginFrame();
  EXPECT_FALSE(Shown(overlay));
}

}  // namespace
