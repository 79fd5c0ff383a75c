// The end-of-frame commit: every frame that changed something, and once a second while commits fail.

#include "engine/platform/StoreFrameCommit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/FileFaults.h"
#include "support/TempDir.h"

namespace {

TEST(StoreFrameCommit, WhileCommitsFailItRetriesOnceASecondUntilOneGoesThrough) {
  testsupport::TempDir folder;
  auto store = engine::PreferenceStore::Open(folder / "progress.sqlite3").store;
  ASSERT_NE(store, nullptr);
  engine::Runtime runtime;
  engine::StoreFrameCommit commit(runtime, *store);
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) runtime.Tick(1.f / 60.f);
  };
  store->SetInt("coins", 1);
  frames(1);
  EXPECT_FALSE(store->HasPendingChanges());

  {
    // The write-ahead log may not grow past its present size, so committing the 20000-character
    // journal fails until the block ends and the limit goes with it.
    testsupport::FileSizeLimit full(
        static_cast<rlim_t>(std::filesystem::file_size(folder / "progress.sqlite3-wal")));
    store->SetString("journal", std::string(20000, 'j'));
    frames(1);
    EXPECT_EQ(store->FailedCommits(), 1);
    frames(50);
    EXPECT_EQ(store->FailedCommits(), 1) << "not every frame";
    // 50 frames are about 0.83 s after the failed try and 65 are about 1.08 s, so exactly one
    // retry falls in between.
    frames(15);
    EXPECT_EQ(store->FailedCommits(), 2) << "a second after the last try";
  }
  // That retry ran near frame 60, so the next is due near frame 120, and 65 + 60 = 125 frames
  // reach it.
  frames(60);
  EXPECT_FALSE(store->CommitFailing());
  EXPECT_FALSE(store->HasPendingChanges());
  EXPECT_EQ(store->FailedCommits(), 2);
}

}  // namespace
