// Content names clips by name: a clip field reads the clip of the current library, refuses an
// unknown name with the names it knows, and writes back the name.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/EngineClassList.h"
#include "engine/assets/Fields.h"
#include "engine/assets/LoadContext.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace {

// Reads JSON fields into a live AudioSource by way of the class registry and checks its clip field
// in both directions. Read parses the text and applies it to the one source the fixture holds, so
// a second Read in the same test works on what the first left behind. The fixture registers the
// engine classes in its constructor, because Read looks up the source's class in the global
// registry.
class AudioClipFieldTest : public ::testing::Test {
 protected:
  AudioClipFieldTest() { engine::RegisterEngineClasses(engine::ClassRegistry::Global()); }

  void Read(const char* fields) {
    engine::LoadContext ctx("scenes/World.json", nullptr);
    engine::ReadFields(source, *engine::ClassRegistry::Global().ClassOf(source), nlohmann::json::parse(fields), ctx);
  }

  engine::Runtime runtime;
  engine::AudioSource& source = runtime.CreateObject("Speaker").AddComponent<engine::AudioSource>();
};

TEST_F(AudioClipFieldTest, AClipFieldReadsTheNamedSynthesizedClipAndWritesItsNameBack) {
  Read(R"({"clip": "coin", "loop": true, "spatialBlend": 1, "rolloffMode": "Linear"})");
  EXPECT_EQ(source.clip, engine::AudioClipLibrary::Standard().Find("coin"));
  EXPECT_TRUE(source.loop);
  EXPECT_EQ(source.rolloffMode, engine::AudioRolloffMode::Linear);
  EXPECT_EQ(engine::WriteFields(source)["clip"], "coin");
  // A JSON null empties the field, so a clip that was read earlier does not stay behind.
  Read(R"({"clip": null})");
  EXPECT_EQ(source.clip, nullptr);
}

TEST_F(AudioClipFieldTest, AnUnknownClipNameIsAContentErrorThatSaysWhichNamesExist) {
  try {
    Read(R"({"clip": "trumpet"})");
    FAIL() << "an unknown clip loaded";
  } catch (const engine::ContentError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("trumpet"), std::string::npos) << what;
    EXPECT_NE(what.find("chop"), std::string::npos) << what;
    // The message also has to say where in the JSON the bad value stands, here the path /clip.
    EXPECT_NE(what.find("/clip"), std::string::npos) << what;
  }
}

TEST_F(AudioClipFieldTest, AnInstalledLibraryIsWhereNamesAreLookedUp) {
  engine::AudioClipLibrary mine;
  auto beep = std::make_shared<const engine::AudioClip>("beep", 1000, std::vector<float>(10, 0.5f));
  mine.Add(beep);
  engine::AudioClipLibrary::SetCurrent(&mine);
  Read(R"({"clip": "beep"})");
  // The current library is a plain pointer to a local object, so it is set back before mine goes
  // out of scope; a later lookup would otherwise reach a destroyed library.
  engine::AudioClipLibrary::SetCurrent(nullptr);
  EXPECT_EQ(source.clip, beep);
}

}  // namespace
