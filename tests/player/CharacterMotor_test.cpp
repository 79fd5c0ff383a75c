// The character's motor on boxes of ground and water, one physics step per frame.

#include "game/player/CharacterMotor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationController.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameClassList.h"
#include "game/framework/GameLayers.h"
#include "game/framework/Scriptable_FootingState.h"
#include "support/FrameworkFixture.h"

namespace {

using engine::Vec3;
using game::CharacterMotor;
using game::FootingState;

constexpr float kSpeed = 5.f;
constexpr float kStep = engine::Time::kFixedDeltaTime;

// The pointers motor and animator stay null until Character() has run, and Position() goes through
// motor, so a test calls Character() before reading either. The usual order is slabs, character,
// one Step() to settle the footing, then input.
class CharacterMotorTest : public testsupport::FrameworkFixture {
 protected:
  // One physics step per frame.
  void Step(int steps = 1) {
    // Ticking by exactly the fixed step keeps frames and physics steps one to one. With a step of
    // 0.02 s, 50 steps are one second, and full speed 5 covers 0.1 per step.
    for (int i = 0; i < steps; ++i) runtime.Tick(kStep);
  }

  // A slab whose top is at `top`, spanning x0..x1 and z0..z1.
  engine::BoxCollider& Slab(std::string tag, float x0, float x1, float z0, float z1, float top = 0.f) {
    // The batch holds creation back to the end of the scope, so the box already has its tag,
    // layer, place and size when it comes to life.
    engine::Runtime::Batch batch(runtime);
    engine::Object& o = CreateObject(tag + "Slab");
    o.SetTag(tag);
    // This has to be the layer named in the character's groundMask, or the slab would not count as
    // ground whatever its tag.
    o.SetLayer(game::kGroundLayer);
    // The box is one unit thick, so its centre lies half a unit under the wanted top: top = -0.4
    // puts the centre at -0.9 and the box from -1.4 to -0.4.
    o.transform().SetPosition(Vec3{(x0 + x1) / 2.f, top - 0.5f, (z0 + z1) / 2.f});
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = Vec3{x1 - x0, 1.f, z1 - z0};
    return box;
  }

  // The body and motor sit on the root while the model is a child, so the tests can look at
  // turning on the model and at movement on the root. Calling this again points motor and animator
  // at the newer character.
  CharacterMotor& Character(Vec3 at) {
    engine::Runtime::Batch batch(runtime);
    engine::Object& root = CreateObject("Character");
    root.transform().SetPosition(at);
    engine::Object& model = CreateObject("Model");
    model.SetParent(&root, false);
    animator = &model.AddComponent<engine::AnimationController>();
    // The names must match the ones the motor writes, since the tests read "Speed" and
    // "FootingState" back from here.
    animator->parameters = {{"Speed", engine::AnimatorParameterType::Float, 0.f},
                            {"OnGround", engine::AnimatorParameterType::Bool, 0.f},
                            {"FootingState", engine::AnimatorParameterType::Int, 0.f}};
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.isKinematic = false;  // as in the air, where every character starts
    body.useGravity = true;
    auto& m = root.AddComponent<CharacterMotor>();
    m.graphics = &model;
    m._moveSpeed.value = kSpeed;
    m.rotationSpeed = 10.f;
    m.groundMask = engine::LayerMask::Of(game::kGroundLayer);
    m.radius = 0.5f;
    // A step of 10 with a maximum of 45 is the first case of the headings test below: straight
    // ahead, then 10, 20, 30 and 40 degrees to either side.
    m.stayOnGroundStep = 10.f;
    m.stayOnGroundMaxAngle = 45.f;
    m.stateSwapEvent = &footing;
    // In the water entry 0.6 scales the move speed (5 becomes 3), 1 is the number the animator's
    // "FootingState" receives, and 0.3 ends up in heighOffset. The tag is compared with that of
    // the slab underfoot.
    m.footdatas = {{FootingState::Ground, 1.f, "Ground", 0, true, 0.f, {}, {}, {}},
                   {FootingState::Water, 0.6f, "Water", 1, true, 0.3f, {}, {}, {}},
                   {FootingState::Air, 1.f, "", 2, false, 0.f, {}, {}, {}}};
    // The second flag admits the joystick; the input test below switches it off alone and forced
    // moves still work.
    m.SetCanMove(true, true);
    motor = &m;
    return m;
  }

  Vec3 Position() const { return motor->transform().position(); }

  engine::PhysicsWorld world{runtime};
  game::Scriptable_FootingState& footing = CreateAsset<game::Scriptable_FootingState>("player/Footing");
  CharacterMotor* motor = nullptr;
  engine::AnimationController* animator = nullptr;
};

TEST(CharacterMotorHeadings, AlternateSidesBelowTheMaximum) {
  struct Case {
    float step, max;
    std::vector<float> angles;
  };
  // The maximum is exclusive even for the straight heading: with a maximum of 0, angle 0 is not
  // below it and the list is empty. A step of 15 under a maximum of 10 leaves only 0, and so does
  // a step of 0, which could not advance to another angle.
  const Case cases[] = {
      {10.f, 45.f, {0.f, 10.f, -10.f, 20.f, -20.f, 30.f, -30.f, 40.f, -40.f}},
      {10.f, 40.f, {0.f, 10.f, -10.f, 20.f, -20.f, 30.f, -30.f}},  // 40 is not below 40
      {15.f, 10.f, {0.f}},
      {10.f, 0.f, {}},
      {0.f, 45.f, {0.f}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CharacterMotor::HeadingAngles(c.step, c.max), c.angles) << c.step << " up to " << c.max;
}

TEST_F(CharacterMotorTest, FootingSettlesOnTheFirstStepAndDragMovesAtTheMoveSpeed) {
  Slab("Ground", -20.f, 20.f, -20.f, 20.f);
  Character(Vec3{0.f});
  EXPECT_EQ(motor->CurrentState, FootingState::Air);
  Step();
  EXPECT_EQ(motor->CurrentState, FootingState::Ground);
  EXPECT_EQ(footing.Value(), FootingState::Ground);

  // One call is enough for the whole second: the motor keeps the direction and strength until
  // another call or a release changes them.
  motor->Move(Vec3{0.f, 0.f, 1.f}, 1.f);
  Step(50);  // one second
  EXPECT_NEAR(Position().z, kSpeed, 1e-3f);
  EXPECT_NEAR(Position().y, 0.f, 1e-5f);

  motor->Move(Vec3{1.f, 0.f, 0.f}, 0.5f);  // half strength, half speed
  // The walk along z is already done, so this leg is measured from here: 5 × 0.5 for one second is
  // 2.5 along x.
  const Vec3 before = Position();
  Step(50);
  EXPECT_NEAR(Position().x - before.x, kSpeed * 0.5f, 1e-3f);
}

TEST_F(CharacterMotorTest, AtAnEdgeItStopsButStillTurnsTowardTheJoystick) {
  Slab("Ground", -20.f, 0.f, -20.f, 20.f);
  // Only 0.2 of ground is left ahead, while the motor looks 0.5 ahead. Even the widest heading, 40
  // degrees, reaches 0.5 × cos 40° = 0.38 in x and so lies past the edge.
  Character(Vec3{-0.2f, 0.f, 0.f});
  Step();
  motor->Move(Vec3{1.f, 0.f, 0.f}, 1.f);  // straight off the edge: every heading tried is over it
  Step(40);
  EXPECT_NEAR(Position().x, -0.2f, 1e-5f);
  EXPECT_NEAR(Position().z, 0.f, 1e-5f);
  // A dot product above 0.999 means within about 2.6 degrees of the joystick's direction, reached
  // although the position did not change.
  EXPECT_GT(glm::dot(motor->graphics->transform().forward(), Vec3{1.f, 0.f, 0.f}), 0.999f);
  EXPECT_EQ(motor->RealSpeedShare(), 0.f);
  EXPECT_EQ(animator->GetFloat("Speed"), 0.f) << "no running on the spot";
}

TEST_F(CharacterMotorTest, AlongAnEdgeAtAnAngleItSlidesAtTheCosineOfTheTurn) {
  Slab("Ground", -20.f, 0.f, -20.f, 20.f);
  Character(Vec3{-0.2f, 0.f, 0.f});
  Step();
  const Vec3 diagonal = glm::normalize(Vec3{1.f, 0.f, 1.f});
  motor->Move(diagonal, 1.f);
  const Vec3 before = Position();
  Step();
  // 0.5 ahead of x = -0.2 the ground ends unless the heading turns at least ~21.4 degrees toward +z:
  // the first heading tried that far is 30 degrees off.
  const Vec3 moved = Position() - before;
  // The speed lost is the part of the drag that points off the slide: 5 × 0.02 × cos 30° = 0.087
  // instead of 0.1. The turned heading lies 75 degrees from x and reaches 0.5 × cos 75° = 0.13,
  // inside the 0.2 that is left.
  EXPECT_NEAR(glm::length(moved), kSpeed * kStep * std::cos(glm::radians(30.f)), 1e-4f);
  EXPECT_NEAR(engine::Angle(moved, diagonal), 30.f, 0.1f);
  EXPECT_GT(moved.z, moved.x);
  EXPECT_NEAR(motor->RealSpeedShare(), std::cos(glm::radians(30.f)), 1e-4f) << "the run shows the slide's speed";
  // The slide still creeps toward the edge, so it runs out: the 30 degree heading needs 0.13 of
  // ground in x and the 40 degree one 0.04. That is why z is only expected to pass 1, far less
  // than 100 steps could cover.
  Step(100);
  EXPECT_LE(Position().x, 0.f);
  EXPECT_GT(Position().z, 1.f);
}

TEST_F(CharacterMotorTest, ReleaseStopsAtOnceWhileTheRunEasesOut) {
  Slab("Ground", -20.f, 20.f, -20.f, 20.f);
  Character(Vec3{0.f});
  Step();
  motor->Move(Vec3{0.f, 0.f, 1.f}, 1.f);
  Step(50);
  EXPECT_NEAR(animator->GetFloat("Speed"), 1.f, 1e-5f);
  // The release clears the raw joystick direction and the movement at once, while the animator's
  // "Speed" falls by 2.5 per second: after 0.2 s it reads 0.5.
  motor->OnTouch(false);
  const Vec3 stopped = Position();
  Step(10);  // 0.2 s
  EXPECT_EQ(Position(), stopped);
  EXPECT_NEAR(animator->GetFloat("Speed"), 1.f - 2.5f * 0.2f, 1e-4f);
  EXPECT_EQ(motor->RawMovementDir, Vec3{0.f});
  EXPECT_EQ(motor->moveDirection, Vec3(0.f, 0.f, 1.f)) << "the heading stays";
}

TEST_F(CharacterMotorTest, BeforeTheFirstDragTheModelKeepsItsRotation) {
  Slab("Ground", -20.f, 20.f, -20.f, 20.f);
  Character(Vec3{0.f});
  // A yaw away from the axes makes an unwanted turn visible: with moveDirection still zero there
  // is no heading to turn to, and 0.4 s would be enough to show one.
  motor->graphics->transform().SetEulerAngles(Vec3{0.f, 135.f, 0.f});
  const engine::Quat rotation = motor->graphics->transform().rotation();
  Step(20);
  EXPECT_EQ(motor->moveDirection, Vec3{0.f});
  EXPECT_LT(engine::Angle(motor->graphics->transform().rotation(), rotation), 0.1f);
  EXPECT_EQ(Position(), Vec3{0.f});
}

TEST_F(CharacterMotorTest, InputOffIgnoresTheJoystickButNotForcedMoves) {
  Slab("Ground", -20.f, 20.f, -20.f, 20.f);
  Character(Vec3{0.f});
  Step();
  motor->SetCanMove(true, false);
  motor->Move(Vec3{0.f, 0.f, 1.f}, 1.f);
  Step(10);
  EXPECT_EQ(Position(), Vec3{0.f});
  // Forced moves pass although the joystick is off: 0.2 s at speed 5 gives z = -1. They leave
  // RawMovementDir alone, which holds joystick input only.
  motor->ForceMove(Vec3{0.f, 0.f, -1.f}, 1.f);
  Step(10);
  EXPECT_NEAR(Position().z, -kSpeed * 0.2f, 1e-4f);
  EXPECT_EQ(motor->RawMovementDir, Vec3{0.f});
}

TEST_F(CharacterMotorTest, WalkingIntoWaterSwitchesFootingSpeedAndHeight) {
  Slab("Ground", -20.f, 0.f, -20.f, 20.f);
  // The two slabs meet at x = 0 with a drop of 0.4, so the shore is both a change of tag and a
  // step in height.
  Slab("Water", 0.f, 20.f, -20.f, 20.f, -0.4f);
  Character(Vec3{-1.f, 0.f, 0.f});
  Step();
  motor->Move(Vec3{1.f, 0.f, 0.f}, 1.f);
  // The shore is 1 away, or 10 steps at speed 5; the other 40 steps at speed 3 lead about 2.4 into
  // the water. The way back needs about 40 of its 100 steps in the water and spends the rest on
  // the ground.
  Step(50);
  EXPECT_EQ(motor->CurrentState, FootingState::Water);
  EXPECT_EQ(footing.Value(), FootingState::Water);
  EXPECT_EQ(animator->GetInteger("FootingState"), 1);
  EXPECT_FLOAT_EQ(motor->heighOffset, 0.3f);
  EXPECT_NEAR(Position().y, -0.4f, 1e-5f) << "wades on the water's floor";
  EXPECT_FLOAT_EQ(motor->MoveSpeed(), kSpeed * 0.6f);

  motor->Move(Vec3{-1.f, 0.f, 0.f}, 1.f);  // back up the shore, at the water's speed
  Step(100);
  EXPECT_EQ(motor->CurrentState, FootingState::Ground);
  EXPECT_NEAR(Position().y, 0.f, 1e-5f);
}

TEST_F(CharacterMotorTest, GroundOfAnUnknownTagCountsAsAir) {
  // The slab has the right layer, so only its tag, which no entry in footdatas carries, keeps it
  // from being ground.
  Slab("Lava", -20.f, 20.f, -20.f, 20.f);
  Character(Vec3{0.f, 0.2f, 0.f});
  EXPECT_EQ(motor->GroundCheck(), FootingState::Air);
  EXPECT_EQ(motor->groundNormal, engine::kUp);
}

TEST_F(CharacterMotorTest, OffTheGroundItFallsAndComesBackAboveNearerTheOrigin) {
  // With no ground ever stood on, the origin guides the return. In plan the start is 50 from it
  // and the new place about 42, on the same bearing since 25.3 / 33.7 equals 30 / 40; the height
  // becomes 8.
  Character(Vec3{30.f, -10.5f, 40.f});
  Step();
  EXPECT_NEAR(Position().x, 25.3f, 0.05f);
  EXPECT_NEAR(Position().z, 33.7f, 0.05f);
  EXPECT_NEAR(Position().y, 8.f, 0.01f);

  // With ground below, the fall from there ends standing on it.
  Slab("Ground", 15.f, 35.f, 25.f, 45.f);
  Step(150);
  EXPECT_EQ(motor->CurrentState, FootingState::Ground);
  EXPECT_NEAR(Position().y, 0.f, 1e-5f);
  EXPECT_NEAR(Position().x, 25.3f, 0.05f);
  Step(50);
  EXPECT_NEAR(Position().y, 0.f, 1e-5f) << "stays on the ground once there";
}

TEST_F(CharacterMotorTest, AfterWalkingOffTheWaterItStandsInlandOfWhereItLastStoodAndWaitsForANewTouch) {
  Slab("Ground", -20.f, 0.f, -20.f, 20.f);
  Slab("Water", 0.f, 6.f, -20.f, 20.f, -0.4f);
  Character(Vec3{-2.f, 0.f, 0.f});
  Step();
  // The joystick repeats its drag every frame while the finger is held.
  for (int i = 0; i < 400 && !motor->WaitsForNewTouch(); ++i) {
    motor->Move(Vec3{1.f, 0.f, 0.f}, 1.f);
    Step();
  }
  ASSERT_TRUE(motor->WaitsForNewTouch()) << "fell off the water's far edge and was put back";
  Step();
  EXPECT_EQ(motor->CurrentState, FootingState::Ground);
  EXPECT_NEAR(Position().y, 0.f, 1e-4f);
  // The recovery counts back from the last place on the ground slab, not on the water. That place
  // is near the shore at x = 0 but may be up to one step of 0.1 short of it, hence the tolerance.
  EXPECT_NEAR(Position().x, -CharacterMotor::kRecoveryBackoff, 0.15f) << "inland of the shore";

  const Vec3 recovered = Position();
  for (int i = 0; i < 50; ++i) {
    motor->Move(Vec3{1.f, 0.f, 0.f}, 1.f);
    Step();
  }
  EXPECT_EQ(Position(), recovered) << "the finger still held from before does not steer";
  EXPECT_EQ(animator->GetFloat("Speed"), 0.f);

  // Lifting the finger and pressing again is what ends the wait; the drags repeated above did not.
  motor->OnTouch(false);
  motor->OnTouch(true);
  motor->Move(Vec3{0.f, 0.f, 1.f}, 1.f);
  Step(10);
  EXPECT_FALSE(motor->WaitsForNewTouch());
  EXPECT_NEAR(Position().z, kSpeed * 0.2f, 1e-3f) << "a new press walks again";
}

TEST_F(CharacterMotorTest, ARepeatedFootingIsIgnoredAfterItsFirstEntry) {
  Slab("Ground", -20.f, 20.f, -20.f, 20.f);
  {
    // This batch encloses the one inside Character(), so the motor is not created when that inner
    // one ends and still sees the entry added here.
    engine::Runtime::Batch batch(runtime);  // creation waits until the list is complete
    Character(Vec3{0.f}).footdatas.push_back({FootingState::Ground, 3.f, "Ground", 0, true, 0.f, {}, {}, {}});
  }
  Step();
  motor->Move(Vec3{0.f, 0.f, 1.f}, 1.f);
  Step(50);
  // The second ground entry has a factor of 3 and would have carried the character to z = 15
  // instead of 5.
  EXPECT_NEAR(Position().z, kSpeed, 1e-3f);
}

TEST_F(CharacterMotorTest, ACopiedCharacterPlaysItsOwnFootingEffects) {
  game::RegisterGameClasses(engine::ClassRegistry::Global());
  engine::Object& original = CreateObject("Original");
  original.SetActive(false);
  engine::Object& ripples = runtime.CreateObject("Ripples", &original);
  auto& ps = ripples.AddComponent<engine::ParticleSystem>();
  auto& m = original.AddComponent<CharacterMotor>();
  // The effect belongs to the original's own child, which makes this a reference inside the copied
  // hierarchy.
  m.footdatas = {{FootingState::Water, 1.f, "Water", 1, true, 0.f, {}, &ps, {}}};

  engine::Object& copy = engine::Instantiate(original);
  const auto* copied = copy.GetComponent<CharacterMotor>();
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copied->footdatas.size(), 1u);
  // The copy's reference must lead to its own "Ripples"; had the pointer been copied as it was,
  // the copy would play the original's effect.
  EXPECT_EQ(copied->footdatas[0].ActivePS.get(), copy.FindChild("Ripples")->GetComponent<engine::ParticleSystem>());
  EXPECT_EQ(copied->footdatas[0].ColliderTag, "Water");
}

}  // namespace
