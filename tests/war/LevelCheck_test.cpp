// Level gates: the gate shows the level it needs, pops its lock up when the player walks in below
// that level and closes it once the player (each of its colliders) has walked out.

#include "game/war/LevelCheck.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/render/TextMesh.h"
#include "game/GameClassList.h"
#include "game/feedback/AnimationPlayer.h"
#include "game/framework/ScriptableInt.h"
#include "support/FrameworkFixture.h"

namespace {

class LevelCheckTest : public testsupport::FrameworkFixture {
 protected:
  LevelCheckTest() {
    game::RegisterGameClasses(engine::ClassRegistry::Global());  // the close clip's end event
    Seconds(0.1f);  // past the lock's re-enable guard, as any scene is by the time players walk in
    engine::Runtime::Batch batch(runtime);
    engine::Object& gate = CreateObject("Gate");
    engine::Object& sign = runtime.CreateObject("Lock", &gate);
    auto& anim = sign.AddComponent<engine::Animation>();
    anim.AddClip("Lock", 0.2f);
    anim.AddClip("Lock_Close", 0.2f, {{0.2f, "Deactive", nullptr}});
    lock = &sign.AddComponent<game::AnimationPlayer>();
    lock->Prefix = "Lock";
    lock->Anim = &anim;
    sign.SetActive(false);  // as the scene holds it
    text = &runtime.CreateObject("Level", &gate).AddComponent<engine::TextMesh>();
    check = &gate.AddComponent<game::LevelCheck>();
    check->requiredLevel = 3;
    check->playerLvl = &level;
    check->lock_anim = lock;
    check->level_txt = text;
  }

  bool LockShown() const { return lock->IsActive(); }

  game::ScriptableInt& level = CreateAsset<game::ScriptableInt>("framework/PlayerLevel");
  game::AnimationPlayer* lock = nullptr;
  engine::TextMesh* text = nullptr;
  game::LevelCheck* check = nullptr;
};

TEST_F(LevelCheckTest, TheGateShowsItsLevelAndLocksOnlyBelowIt) {
  Seconds(0.3f);
  EXPECT_EQ(text->text, "3");
  EXPECT_FALSE(LockShown()) << "hidden from the first frame";

  struct Case {
    int playerLevel;
    bool locked;
  };
  const Case cases[] = {{1, true}, {2, true}, {3, false}, {4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerLevel);
    level.SetValue(c.playerLevel);
    check->TriggerEnter();
    Seconds(0.1f);
    EXPECT_EQ(LockShown(), c.locked);
    check->TriggerExit();
    Seconds(0.3f);
    EXPECT_FALSE(LockShown()) << "closed on the way out";
  }
}

TEST_F(LevelCheckTest, TheLockStaysUpUntilTheLastColliderOfThePlayerHasLeft) {
  Frame();
  ASSERT_FALSE(LockShown());
  level.SetValue(1);
  check->TriggerEnter();  // the character's body
  check->TriggerEnter();  // and its catch sphere
  check->TriggerExit();
  Seconds(0.3f);
  EXPECT_TRUE(LockShown());
  check->TriggerExit();
  Seconds(0.3f);
  EXPECT_FALSE(LockShown());
}

}  // namespace
