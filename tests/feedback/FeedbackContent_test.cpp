// The game's sound content: every sound event in content/audio loads, names synthesized clips and
// plays; the feedback templates load too.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioClipLibrary.h"
#include "game/GameClassList.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/AudioPlayer.h"
#include "game/feedback/HyperAudioEvent_loop.h"
#include "game/feedback/VibrationManager.h"
#include "support/AudioFixture.h"
#include "support/ContentParts.h"

namespace {

namespace fs = std::filesystem;

// The fixture copies the audio and feedback template content into a temporary directory, and each
// test loads that copy through engine::Content into the fixture's asset registry. One test then
// plays the loaded sound events, the other inspects the templates' components and the references
// between them. The game classes are registered before any load, so that the content can name
// them.
class FeedbackContentTest : public testsupport::AudioFixture {
 protected:
  FeedbackContentTest() {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    // Only this subsystem's files, so that the test says something about them alone.
    testsupport::CopyContentParts(dir, {"audio", "templates/feedback"});
  }
  ~FeedbackContentTest() override { fs::remove_all(dir); }

  // The process id keeps test processes that run side by side apart; tests within one process
  // share the path, which is why the destructor removes it.
  fs::path dir = fs::temp_directory_path() / ("hl_feedback_content_" + std::to_string(::getpid()));
};

TEST_F(FeedbackContentTest, EverySoundEventLoadsWithSynthesizedClipsAndPlays) {
  auto content = engine::Content::Load(dir, runtime, assets);
  AddComponent<game::AudioManager>(CreateObject("AudioManager"));
  const auto events = assets.LoadAll<game::HyperAudioEvent>("audio");
  // A lower bound lets new events be added, while an empty load fails here instead of passing the
  // loop below without a single check.
  ASSERT_GE(events.size(), 15u);
  const auto& library = engine::AudioClipLibrary::Standard();
  for (game::HyperAudioEvent* e : events) {
    EXPECT_LE(e->volumeRange.x, e->volumeRange.y) << e->id();
    const engine::AudioClipPtr clip = e->GetClip();
    ASSERT_NE(clip, nullptr) << e->id();
    // Compares pointers: the event must hold the library's own clip of that name, not another clip
    // that is merely named alike.
    EXPECT_EQ(library.Find(clip->name()), clip) << e->id();
    e->PlayClip();
    ASSERT_TRUE(e->cachedSource) << e->id();
    EXPECT_TRUE(e->cachedSource->isPlaying()) << e->id();
  }
  auto* music = assets.Find<game::HyperAudioEvent_loop>("audio/music");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->clipType, game::ClipType::music);
}

TEST_F(FeedbackContentTest, TheFeedbackTemplatesCarryTheirPartsWiredTogether) {
  auto content = engine::Content::Load(dir, runtime, assets);
  for (const char* name : {"AudioManager", "AudioPlayer", "VibrationManager", "Music"})
    EXPECT_NE(content->FindTemplate(name), nullptr) << name;
  const auto* player = content->FindTemplate("AudioPlayer")->GetComponent<game::AudioPlayer>();
  ASSERT_NE(player, nullptr);
  // The reference must lead to the source on this same template, not to one elsewhere.
  EXPECT_EQ(player->audioSource.get(), content->FindTemplate("AudioPlayer")->GetComponent<engine::AudioSource>());
  const auto* music = content->FindTemplate("Music")->GetComponent<engine::AudioSource>();
  EXPECT_EQ(music->clip, engine::AudioClipLibrary::Standard().Find("music"));
  EXPECT_TRUE(music->loop);
  // An interval of zero would let one-shot pulses follow each other without a gap.
  EXPECT_GT(content->FindTemplate("VibrationManager")->GetComponent<game::VibrationManager>()->minInterval, 0.f);
}

}  // namespace
