/*
 * Plays particle effects through pooled copies of a template and checks when a copy becomes
 * available again. A template lives in a scene that is not activated; Play takes a waiting copy
 * from the template's pool, or makes one, and places it in the active scene. After
 * ParticleDuration the copy stops emitting and goes back into the pool's queue, still visible
 * while its last particles live. Time moves only through Frames, so queue sizes can be checked at
 * exact frames. Pools belong to the active scene, so a scene change ends them and the next Play
 * builds a new one.
 */
#include "game/framework/ParticlePool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameClassList.h"
#include "game/framework/ParticlePool_animated.h"
#include "game/framework/Pool.h"

namespace {

using engine::Object;
using engine::Vec3;
using game::ParticlePool;
using game::Pool;

// Four frames of kFrame, 0.5 / 0.125 = 4: after three frames a copy is still in use, and on the
// fourth it is done.
constexpr float kDuration = 0.5f;
constexpr float kFrame = 0.125f;  // exact in binary, so the countdown ends on a known frame

// A world scene to play in and a scene of templates that is never activated, so templates never wake.
class ParticlePoolTest : public ::testing::Test {
 protected:
  // The game classes are registered before any template is made, so that copying can find their
  // fields.
  void SetUp() override {
    auto& registry = engine::ClassRegistry::Global();
    game::RegisterGameClasses(registry);
  }

  // An effect template of local scale 2 whose particles sit on a child object.
  template <class Effect = ParticlePool>
  Effect& MakeTemplate(const std::string& name) {
    Object& o = templates->CreateObject(name);
    o.transform().SetLocalScale(Vec3(2.f));
    // The particles sit on a child, so a copy has to redirect its Particle reference to its own
    // child and not merely keep the pointer.
    Object& sparks = templates->CreateObject("Sparks", &o);
    Effect& effect = o.AddComponent<Effect>();
    effect.Particle = &sparks.AddComponent<engine::ParticleSystem>();
    effect.ParticleDuration = kDuration;
    return effect;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Tick(kFrame);
  }

  engine::Runtime runtime;
  // Declared after the runtime that made it, so it is destroyed first.
  std::unique_ptr<engine::Scene> templates = runtime.NewScene("Templates", -1);
};

TEST_F(ParticlePoolTest, PlayShowsACopyAtTheWorldPointWithTheGivenSizeOrTheTemplatesOwnScale) {
  struct Case {
    float size;
    float expectedScale;
  };
  int n = 0;
  // A negative size keeps the template's scale of 2. A size of 0.5 replaces that scale and does
  // not multiply it, which would give 1.
  for (const Case& c : {Case{-1.f, 2.f}, Case{0.5f, 0.5f}}) {
    SCOPED_TRACE("size " + std::to_string(c.size));
    ParticlePool& effect = MakeTemplate("Burst" + std::to_string(n++));
    effect.PreLoad();
    Frames(1);  // the copy now waits tidied under the pool object
    ParticlePool* copy = effect.Play(Vec3(3.f, 0.f, -4.f), c.size);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &effect);
    EXPECT_EQ(copy->transform().localScale(), Vec3(c.expectedScale));
    EXPECT_EQ(copy->transform().position(), Vec3(3.f, 0.f, -4.f));
    EXPECT_TRUE(copy->object().activeInHierarchy());
    ASSERT_TRUE(copy->Particle);
    EXPECT_NE(copy->Particle.get(), effect.Particle.get()) << "the copy plays its own particles";
    EXPECT_TRUE(copy->Particle->isPlaying());
    EXPECT_FALSE(effect.Particle->isPlaying());
    EXPECT_EQ(effect.pool.get(), &Pool::GetPool(effect)) << "the template remembers its pool";
  }
}

TEST_F(ParticlePoolTest, APlayedCopyIsAvailableAgainAfterParticleDurationWhileItsParticlesLiveOn) {
  ParticlePool& effect = MakeTemplate("Burst");
  ParticlePool* copy = effect.Play(Vec3(1.f, 0.f, 0.f));
  Pool& pool = Pool::GetPool(effect);

  // Three frames are 0.375 s, short of the 0.5 s duration, so the copy is still out and the queue
  // is empty.
  Frames(3);
  EXPECT_TRUE(pool.objects.empty());
  EXPECT_TRUE(copy->Particle->isEmitting());
  Frames(1);
  ASSERT_EQ(pool.objects.size(), 1u);
  EXPECT_TRUE(copy->object().activeInHierarchy()) << "still visible";
  EXPECT_TRUE(copy->Particle->isPlaying());
  // Playing but not emitting is the fading state: no new particles appear while the existing ones
  // finish.
  EXPECT_FALSE(copy->Particle->isEmitting());
  Frames(1);
  EXPECT_TRUE(copy->object().activeSelf()) << "the tidying leaves a finished copy where it is";

  // The queued copy is handed out again even though it was still visible, so it has to move to the
  // new point and start emitting afresh.
  EXPECT_EQ(effect.Play(Vec3(0.f, 0.f, 7.f)), copy);
  EXPECT_EQ(copy->transform().position(), Vec3(0.f, 0.f, 7.f));
  EXPECT_TRUE(copy->Particle->isEmitting());
}

TEST_F(ParticlePoolTest, NewCopiesAreAvailableAtOnceAndSwitchingACopyOffDoesNotReturnIt) {
  ParticlePool& effect = MakeTemplate("Burst");
  effect.PreLoad(2);
  Pool& pool = Pool::GetPool(effect);
  ASSERT_EQ(pool.objects.size(), 2u) << "each copy queued once, by itself";
  EXPECT_FALSE(pool.objects.front()->object().activeSelf());

  // The last argument turns off the timed return, so the caller keeps this copy until it gives it
  // back.
  ParticlePool* copy = effect.Play(Vec3(0.f), -1.f, false);
  copy->object().SetActive(false);
  // Eight frames are one second, twice the duration, so a timed return would have happened by now
  // and made the queue 2 again.
  Frames(8);
  EXPECT_EQ(pool.objects.size(), 1u) << "neither switching off nor time returns a copy played without Auto";
}

TEST_F(ParticlePoolTest, AfterASceneChangeTheTemplatePlaysFromAFreshPool) {
  ParticlePool& effect = MakeTemplate("Burst");
  effect.Play(Vec3(0.f));
  // Held apart from effect.pool, so the old pool can still be checked after the template has moved
  // on to another.
  engine::Ref<Pool> oldPool = effect.pool;
  // The old scene is replaced and takes its pool along, so the reference reads as empty while the
  // template itself lives on in its own scene.
  runtime.ActivateScene(runtime.NewScene("World_2", 3));
  ASSERT_FALSE(oldPool);

  ParticlePool* copy = effect.Play(Vec3(0.f));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(&copy->object().scene(), &runtime.activeScene());
  EXPECT_TRUE(effect.pool);
}

TEST_F(ParticlePoolTest, PlayOneTimeUsePlaysTheObjectItselfAndStopsItsEmittingAfterParticleDuration) {
  // Made in the active scene and not among the templates, because here the object itself plays and
  // no copy is taken.
  Object& fountain = runtime.CreateObject("Fountain");
  auto& effect = fountain.AddComponent<ParticlePool>();
  effect.Particle = &fountain.AddComponent<engine::ParticleSystem>();
  effect.ParticleDuration = kDuration;

  effect.PlayOneTimeUse();
  EXPECT_TRUE(effect.Particle->isEmitting());
  Frames(4);
  EXPECT_FALSE(effect.Particle->isEmitting());
  // Ending the effect stops only the emission. The object stays switched on, so its remaining
  // particles can finish.
  EXPECT_TRUE(fountain.activeSelf());
}

TEST_F(ParticlePoolTest, AnAnimatedEffectPlaysItsDefaultClipWithTheParticlesAndReturnsLikeAnyOther) {
  auto& effect = MakeTemplate<game::ParticlePool_animated>("Flash");
  auto& clips = effect.object().AddComponent<engine::Animation>();
  clips.AddClip("Flash_Grow", kDuration);
  effect.anim = &clips;

  // Play returns the base type, so the cast also proves that the pool copied the template as its
  // full class.
  auto* copy = dynamic_cast<game::ParticlePool_animated*>(effect.Play(Vec3(0.f)));
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(copy->anim);
  // The clip player has to be the copy's own; otherwise the copy would animate the template, which
  // the check for idle template clips also rules out.
  EXPECT_NE(copy->anim.get(), &clips);
  EXPECT_TRUE(copy->anim->IsPlaying("Flash_Grow"));
  EXPECT_TRUE(copy->Particle->isEmitting());
  EXPECT_FALSE(clips.isPlaying());

  Frames(4);
  // The clip has the same length as ParticleDuration, and after those four frames the copy is
  // queued once, as with a plain effect.
  EXPECT_EQ(Pool::GetPool(effect).objects.size(), 1u);
  EXPECT_FALSE(copy->Particle->isEmitting());
}

}  // namespace
