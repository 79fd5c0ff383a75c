/*
 * Plays pooled objects through a small engine runtime. A template sits in a scene that is never
 * activated; Get on its component finds or creates that template's pool object in the active scene
 * and hands out a copy, growing the pool when none is available. Switching a copy off puts it back
 * in the queue at once, while moving it under the pool object waits for the end of the frame, so
 * the tests tick a frame wherever they check where a copy sits. A pool belongs to its scene and
 * goes away with it.
 */
#include "game/framework/Pool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/GameClassList.h"
#include "game/framework/PooledBehaviour.h"

namespace {

using engine::Object;
using engine::Vec3;
using game::Pool;

// A pooled object that counts what the pool and the lifecycle did to it.
class Crate : public game::PooledBehaviour {
 public:
  // Should stay at 1 for the whole life of a copy, however often it is returned and taken again.
  int initiated = 0;
  int enables = 0;
  void ObjectInitiated() override { ++initiated; }
  void OnEnable() override { ++enables; }
};

// A pooled object with frame work: what it receives however quickly it goes out and comes back.
class Spark : public game::PooledBehaviour {
 public:
  int starts = 0;
  int updates = 0;

 protected:
  void Start() override { ++starts; }
  void Update() override { ++updates; }
};

// A world scene to play in and a scene of templates that is never activated, so templates never wake.
class PoolTest : public ::testing::Test {
 protected:
  // The registry is global but the fixture is built anew for each test, so the same names are
  // registered again every time; registration has to accept that.
  void SetUp() override {
    auto& registry = engine::ClassRegistry::Global();
    game::RegisterGameClasses(registry);
    registry.Register<Crate>("PoolTest.Crate").Base<game::PooledBehaviour>();
    registry.Register<Spark>("PoolTest.Spark").Base<game::PooledBehaviour>();
  }

  // The position (1, 2, 3) is deliberately not the origin: a copy that kept the template's local
  // values can then be told from one whose transform was reset.
  Crate& MakeTemplate(const std::string& name, int initialPoolSize = 1) {
    Object& o = templates->CreateObject(name);
    o.transform().SetLocalPosition({1.f, 2.f, 3.f});
    Crate& crate = o.AddComponent<Crate>();
    crate.initialPoolSize = initialPoolSize;
    return crate;
  }

  // Copies of any template in the world: objects carrying a Crate.
  std::vector<Crate*> Copies() {
    // Looks in the active scene alone, so templates, which live in another scene, are not counted.
    // Copies both out and waiting in a pool are.
    std::vector<Crate*> found;
    runtime.activeScene().ForEachObject([&](Object& o) {
      if (auto* c = o.GetComponent<Crate>()) found.push_back(c);
    });
    return found;
  }

  // The pool object is found by its name, "Pool-" and the template's name, so templates within one
  // test need different names.
  Object* PoolObject(const std::string& templateName) {
    return runtime.activeScene().Find("Pool-" + templateName, true);
  }

  void Frame() { runtime.Tick(1.f / 60.f); }

  engine::Runtime runtime;
  // Declared after the runtime because it is made by it; members are destroyed in reverse order,
  // so this scene also goes first.
  std::unique_ptr<engine::Scene> templates = runtime.NewScene("Templates", -1);
};

TEST_F(PoolTest, FirstGetMakesOnePoolObjectWithOneCopyAndASecondGetGrowsItByOne) {
  Crate& crate = MakeTemplate("Crate");

  Crate* first = crate.Get<Crate>();
  ASSERT_NE(first, nullptr);
  Object* holder = PoolObject("Crate");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->transform().position(), Vec3(0.f));
  EXPECT_EQ(Copies().size(), 1u);
  EXPECT_EQ(first->name(), "Crate 0");
  EXPECT_TRUE(first->object().activeSelf());
  EXPECT_EQ(first->initiated, 1);
  EXPECT_EQ(crate.awoken(), false) << "the template itself never wakes";

  Crate* second = crate.Get<Crate>();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(Copies().size(), 2u);
  // With an initialPoolSize of 1 each growth makes one copy and numbering restarts at 0, so both
  // copies carry the same name and a name does not identify a copy.
  EXPECT_EQ(second->name(), "Crate 0") << "copies are numbered within each growth";
  EXPECT_EQ(&Pool::GetPool(crate), holder->GetComponent<Pool>());
}

TEST_F(PoolTest, GrowsInStepsOfInitialPoolSizeOnlyWhenNoCopyIsAvailable) {
  struct Case {
    int initialPoolSize;
    int warmup;  // < 0: no PreLoad
    int takes;
    std::size_t copies;
  };
  // {3, -1, 4, 6}: the first take makes 3 copies, the fourth finds none left and adds 3 more. {2,
  // 5, 6, 7}: 5 from the warmup, then the sixth take adds 2. {2, 0, 1, 2}: a warmup of 0 makes an
  // empty pool, so the first take grows it by 2.
  const Case cases[] = {
      {1, -1, 1, 1}, {1, -1, 3, 3}, {3, -1, 1, 3}, {3, -1, 4, 6}, {2, 5, 5, 5}, {2, 5, 6, 7}, {2, 0, 1, 2},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("initialPoolSize " + std::to_string(c.initialPoolSize) + ", warmup " + std::to_string(c.warmup) +
                 ", takes " + std::to_string(c.takes));
    // All cases share one scene, so each needs a template name of its own to get a pool of its
    // own.
    Crate& crate = MakeTemplate("Crate" + std::to_string(n++), c.initialPoolSize);
    if (c.warmup >= 0) crate.PreLoad(c.warmup);
    for (int i = 0; i < c.takes; ++i) ASSERT_NE(crate.Get<Crate>(), nullptr);
    std::size_t copies = 0;
    // Copies of earlier cases are still in the scene; matching the template's name and the space
    // before the number counts this case's copies only.
    for (Crate* copy : Copies())
      if (copy->name().rfind(crate.name() + " ", 0) == 0) ++copies;
    EXPECT_EQ(copies, c.copies);
  }
}

TEST_F(PoolTest, AnExistingPoolIsReturnedAsItIsWhateverTheWarmupCount) {
  Crate& crate = MakeTemplate("Crate");
  Pool& pool = Pool::GetPool(crate);
  // The first call already made the pool with one copy, so the count of 10 is ignored here and in
  // PreLoad below.
  EXPECT_EQ(&Pool::GetPool(crate, 10), &pool);
  crate.PreLoad(10);
  EXPECT_EQ(pool.objects.size(), 1u);
}

TEST_F(PoolTest, ReturnedCopiesAreHandedOutAgainOldestFirst) {
  Crate& crate = MakeTemplate("Crate", 3);
  Crate* a = crate.Get<Crate>();
  Crate* b = crate.Get<Crate>();
  Crate* c = crate.Get<Crate>();
  c->object().SetActive(false);
  a->object().SetActive(false);
  // A frame between the returns lets the pool tidy c and a; their place in the queue must not
  // change, so the order out is c, a, b.
  Frame();
  b->object().SetActive(false);

  EXPECT_EQ(crate.Get<Crate>(), c);
  EXPECT_EQ(crate.Get<Crate>(), a);
  EXPECT_EQ(crate.Get<Crate>(), b);
  EXPECT_EQ(Copies().size(), 3u);
  EXPECT_EQ(a->initiated, 1) << "a copy is initiated once, not on every use";
}

TEST_F(PoolTest, TidyingMovesOnlyCopiesThatAreStillOffUnderThePoolObjectAtTheEndOfTheFrame) {
  struct Case {
    const char* name;
    bool takenAgainSameFrame;
  };
  for (const Case& c : {Case{"returned", false}, Case{"returned and taken again", true}}) {
    SCOPED_TRACE(c.name);
    Crate& crate = MakeTemplate(std::string("Crate ") + c.name);
    Object& cart = runtime.CreateObject("Cart");
    // With the parent away from the origin, a move that kept the world position would turn the
    // local (4, 5, 6) into (14, 5, 6), and the check below would notice.
    cart.transform().SetPosition({10.f, 0.f, 0.f});
    Crate* copy = crate.Get<Crate>(&cart, Vec3(4.f, 5.f, 6.f), engine::kIdentity);
    Frame();

    copy->object().SetActive(false);
    if (c.takenAgainSameFrame) {
      // The pool holds a single copy, so this take gets the one just returned; it carries no
      // parent argument and leaves the copy under the cart.
      ASSERT_EQ(crate.Get<Crate>(), copy);
    }
    EXPECT_EQ(copy->object().parent(), &cart) << "nothing moves before the pool tidies";
    Frame();

    Object* expectedParent = c.takenAgainSameFrame ? &cart : PoolObject(crate.name());
    EXPECT_EQ(copy->object().parent(), expectedParent);
    EXPECT_EQ(copy->transform().localPosition(), Vec3(4.f, 5.f, 6.f)) << "local values are kept";
    EXPECT_EQ(copy->object().activeSelf(), c.takenAgainSameFrame);
  }
}

TEST_F(PoolTest, SwitchingOffTheParentOfATakenCopyReturnsItAndSwitchingTheParentBackOnLeavesItOff) {
  Crate& crate = MakeTemplate("Crate");
  Object& cart = runtime.CreateObject("Cart");
  Crate* copy = crate.Get<Crate>(&cart);
  Frame();

  cart.SetActive(false);
  EXPECT_FALSE(copy->object().activeSelf());
  // Going off through the parent counts as one return: the copy's own switch is off and it is
  // queued once.
  EXPECT_EQ(Pool::GetPool(crate).objects.size(), 1u);
  // A queued copy must not reappear with its parent, or it would be visible in the world while the
  // pool still offers it to the next taker.
  cart.SetActive(true);
  EXPECT_FALSE(copy->object().activeInHierarchy());
  Frame();
  EXPECT_EQ(copy->object().parent(), PoolObject("Crate"));

  EXPECT_EQ(crate.Get<Crate>(), copy);
  EXPECT_EQ(Copies().size(), 1u);
}

TEST_F(PoolTest, GetVariantsPlaceTheCopyUnderItsParent) {
  const engine::Quat turn = engine::Euler(0.f, 90.f, 0.f);
  struct Case {
    const char* name;
    std::function<Crate*(Crate&, Object*)> get;
    bool underParent;
    Vec3 localPosition;
    bool rotated;
    bool on;
  };
  const Case cases[] = {
      {"enabled", [](Crate& t, Object*) { return t.Get<Crate>(true); }, false, {1.f, 2.f, 3.f}, false, true},
      {"not enabled", [](Crate& t, Object*) { return t.Get<Crate>(false); }, false, {1.f, 2.f, 3.f}, false, false},
      {"parent, local values kept", [](Crate& t, Object* p) { return t.Get<Crate>(p); }, true, {1.f, 2.f, 3.f},
       false, true},
      {"parent, transform reset", [](Crate& t, Object* p) { return t.Get<Crate>(p, true); }, true, {0.f, 0.f, 0.f},
       false, true},
      {"parent and relative pose",
       [turn](Crate& t, Object* p) { return t.Get<Crate>(p, Vec3(4.f, 5.f, 6.f), turn); }, true, {4.f, 5.f, 6.f},
       true, true},
      {"scene root, relative pose, not enabled",
       [turn](Crate& t, Object*) { return t.Get<Crate>(nullptr, Vec3(4.f, 5.f, 6.f), turn, false); }, false,
       {4.f, 5.f, 6.f}, true, false},
  };
  Object& cart = runtime.CreateObject("Cart");
  // Away from the origin, so that a pose relative to the parent differs from the same pose in the
  // world.
  cart.transform().SetPosition({10.f, 0.f, 0.f});
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Crate& crate = MakeTemplate("Crate" + std::to_string(n++));
    Crate* copy = c.get(crate, &cart);
    ASSERT_NE(copy, nullptr);
    // A copy taken without a parent stands at the scene root, not under the pool object.
    EXPECT_EQ(copy->object().parent(), c.underParent ? &cart : nullptr);
    EXPECT_EQ(copy->transform().localPosition(), c.localPosition);
    EXPECT_LT(engine::Angle(copy->transform().localRotation(), c.rotated ? turn : engine::kIdentity), 0.01f);
    EXPECT_EQ(copy->object().activeSelf(), c.on);
  }
}

TEST_F(PoolTest, AfterASceneChangeTheFirstGetMakesAFreshPoolAndCopiesOfTheOldOneNeverReturnToIt) {
  Crate& crate = MakeTemplate("Crate");
  Crate* kept = crate.Get<Crate>();
  // Carries the copy over the scene change while its pool stays behind and is destroyed with the
  // old world.
  kept->object().KeepAcrossLoads();
  Pool* oldPool = &Pool::GetPool(crate);
  engine::Ref<Pool> oldRef(oldPool);
  Frame();

  runtime.ActivateScene(runtime.NewScene("World_2", 3));
  Frame();
  EXPECT_FALSE(oldRef);
  // Returned when its pool no longer exists: this must neither fail nor leave the copy queued
  // anywhere.
  kept->object().SetActive(false);

  Crate* fresh = crate.Get<Crate>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, kept);
  Object* holder = PoolObject("Crate");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(&holder->scene(), &runtime.activeScene());
  EXPECT_EQ(&fresh->object().scene(), &runtime.activeScene());
  // The new pool made one copy and handed it out as fresh, so anything left in the queue could
  // only be the kept copy.
  EXPECT_TRUE(Pool::GetPool(crate).objects.empty()) << "the kept copy did not join the new pool";
}

TEST_F(PoolTest, ACopyDestroyedByItsUserIsNeverHandedOutAgain) {
  Crate& crate = MakeTemplate("Crate");
  Crate* doomed = crate.Get<Crate>();
  engine::Ref<Crate> doomedRef(doomed);
  runtime.Destroy(doomed->object());
  Frame();
  ASSERT_FALSE(doomedRef);

  // The pool's only copy is gone, so this take has to grow the pool rather than hand out a dead
  // object.
  Crate* next = crate.Get<Crate>();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->IsAlive());
  EXPECT_TRUE(next->object().activeSelf());
}

TEST_F(PoolTest, ACopyReturnedAndTakenAgainStartsOnceAndUpdatesEveryFrameItIsOut) {
  struct Case {
    const char* name;
    bool frameBeforeReturn;
  };
  for (const Case& c : {Case{"returned and taken again before its first frame", false},
                        Case{"returned and taken again after its first frame", true}}) {
    SCOPED_TRACE(c.name);
    Object& o = templates->CreateObject(std::string("Spark ") + c.name);
    Spark& spark = o.AddComponent<Spark>();
    Spark* copy = spark.Get<Spark>();
    ASSERT_NE(copy, nullptr);
    if (c.frameBeforeReturn) Frame();
    copy->object().SetActive(false);
    ASSERT_EQ(spark.Get<Spark>(), copy);
    Frame();
    Frame();
    EXPECT_EQ(copy->starts, 1);
    // One update per frame ticked: two frames after the second take, plus the one before the
    // return where there was one. Going off and on between frames costs no update and causes no
    // second Start.
    EXPECT_EQ(copy->updates, c.frameBeforeReturn ? 3 : 2);
  }
}

// The two failure notes of the pool's design, kept as documented behaviour.
TEST_F(PoolTest, ACopySwitchedOffTwiceWithoutBeingTakenIsQueuedTwice) {
  Crate& crate = MakeTemplate("Crate");
  Crate* copy = crate.Get<Crate>();
  copy->object().SetActive(false);
  // Switching the copy on directly bypasses Get, so its queue entry stays; the next switch-off
  // adds a second entry, and two takes in a row receive the same object.
  copy->object().SetActive(true);
  copy->object().SetActive(false);

  EXPECT_EQ(crate.Get<Crate>(), copy);
  EXPECT_EQ(crate.Get<Crate>(), copy);
}

TEST_F(PoolTest, ATemplateStoredSwitchedOffMakesCopiesThatNeverBecomeAvailable) {
  Crate& crate = MakeTemplate("Crate");
  // Copies inherit the switched-off state and never wake, so none becomes available: each Get
  // grows the pool, still finds nothing and returns null. The count is 1 + 1 + 1 = 3.
  crate.object().SetActive(false);

  EXPECT_EQ(crate.Get<Crate>(), nullptr);
  EXPECT_EQ(crate.Get<Crate>(), nullptr);
  EXPECT_EQ(Copies().size(), 3u) << "the new pool's copy, then one more for every Get";
  for (Crate* copy : Copies()) EXPECT_FALSE(copy->awoken());
}

}  // namespace
