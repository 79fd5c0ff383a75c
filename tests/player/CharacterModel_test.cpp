// The character's model: its parts and points, the controller's states behind the parameters the
// motor, the tools and the carrier set, the events its clips send, and poses that read as the state.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/CharAnimCallback.h"
#include "support/CharacterModelFixture.h"

namespace {

using engine::AnimationController;
using engine::Vec3;

// Answers the mining swing's events, as the mining action will.
class SwingProbe : public engine::Component {
 public:
  // Calls in the order they arrive, arguments included, so a test can compare whole swings at
  // once.
  std::vector<std::string> calls;
  void SetTrail(int active) { calls.push_back("SetTrail " + std::to_string(active)); }
  void ToolHit() { calls.push_back("ToolHit"); }
};

class CharacterModelTest : public testsupport::CharacterModelFixture {
 protected:
  // Registers the probe's methods under the names the clip's events use, so that the events can
  // reach them.
  CharacterModelTest() {
    engine::ClassRegistry::Global()
        .Register<SwingProbe>("SwingProbe")
        .Base<engine::Component>()
        .Operation("SetTrail", &SwingProbe::SetTrail)
        .Operation("ToolHit", &SwingProbe::ToolHit);
  }
  // These initialisers run in the order written: anim needs model, and action needs anim. The
  // model stands off the origin, where its nose has a world z near -1.8, so a check such as z
  // above 0.15 holds only for positions measured from the model.
  engine::Object& model = PlaceModel({3.f, 0.f, -2.f});
  AnimationController& anim = *model.GetComponent<AnimationController>();
  const int action = anim.GetLayerIndex("Action");

  std::string State(int layer) const { return anim.GetCurrentStateInfo(layer).name; }
};

TEST_F(CharacterModelTest, TheFigureStandsOnItsFeetFacingForwardWithItsPointsInPlace) {
  Frame();
  EXPECT_TRUE(anim.bindings().missingPaths().empty());
  // Starts inside out, so the first corner added sets both min and max; a box starting at zero
  // would always include the origin.
  engine::MeshBounds box{Vec3(1e9f), Vec3(-1e9f)};
  for (engine::MeshRenderer* r : model.GetComponentsInChildren<engine::MeshRenderer>()) {
    const engine::MeshBounds b = r->worldBounds();
    box.Encapsulate(b.min);
    box.Encapsulate(b.max);
  }
  EXPECT_NEAR(box.min.y, 0.f, 0.02f) << "feet on the ground";
  EXPECT_NEAR(box.max.y, 1.7f, 0.05f) << "about 1.7 units tall";
  EXPECT_GT(Where(model, "Body/Head/Nose").z, 0.15f) << "the face looks along +z";
  EXPECT_GT(Where(model, "Body/ArmR/HandR").x, 0.2f) << "the right hand is on the right (+x)";
  EXPECT_LT(Where(model, "Body/Back").z, 0.f);
  EXPECT_TRUE(Part(model, "Body/ArmR/HandR/DefaultTool").activeInHierarchy());
  for (const char* dust : {"DustL", "DustR"}) EXPECT_FALSE(Part(model, dust).GetComponent<engine::ParticleSystem>()->isPlaying());
}

TEST_F(CharacterModelTest, TheParametersMoveEachLayerIntoItsState) {
  struct Case {
    const char* what;
    std::function<void(AnimationController&)> set;
    int layer;
    const char* state;
  };
  // The cases share one controller and build on each other. Speed stays 1 after swimming, so
  // leaving the water leads to Run, not Idle. Mine stays true while the animal is caught, so Hold
  // has to win over it, and both are cleared to get back to Empty.
  const std::vector<Case> cases{
      {"standing still", [](auto&) {}, 0, "Idle"},
      {"running", [](auto& a) { a.SetFloat("Speed", 0.6f); }, 0, "Run"},
      {"easing out to a stop", [](auto& a) { a.SetFloat("Speed", 0.05f); }, 0, "Idle"},
      {"in water", [](auto& a) { a.SetInteger("FootingState", 1); }, 0, "Swim"},
      {"swimming along", [](auto& a) { a.SetFloat("Speed", 1.f); }, 0, "Swim"},
      {"out of the water", [](auto& a) { a.SetInteger("FootingState", 0); }, 0, "Run"},
      {"in the air", [](auto& a) { a.SetInteger("FootingState", 2); }, 0, "Fall"},
      {"landing", [](auto& a) { a.SetInteger("FootingState", 0); }, 0, "Run"},
      {"hands free", [](auto&) {}, 1, "Empty"},
      {"mining", [](auto& a) { a.SetBool("Mine", true); }, 1, "Mine"},
      {"catching an animal", [](auto& a) { a.SetBool("IsHolding", true); }, 1, "Hold"},
      {"putting it down", [](auto& a) { a.SetBool("IsHolding", false); a.SetBool("Mine", false); }, 1, "Empty"},
  };
  for (const Case& c : cases) {
    c.set(anim);
    Seconds(0.5f);
    EXPECT_EQ(State(c.layer), c.state) << c.what;
  }
}

TEST_F(CharacterModelTest, TheActionLayerFadesOutWithEmptyHandsAndBackInForAnAction) {
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(anim.GetLayerWeight(action), 0.f) << "nothing in the hands: the base layer alone";
  anim.SetBool("Mine", true);
  // Two frames catch the weight part of the way up; a layer that jumped straight to 1 would fail
  // here.
  Frames(2);
  const float rising = anim.GetLayerWeight(action);
  EXPECT_GT(rising, 0.f);
  EXPECT_LT(rising, 1.f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(anim.GetLayerWeight(action), 1.f);
  anim.SetBool("Mine", false);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(anim.GetLayerWeight(action), 0.f);
}

TEST_F(CharacterModelTest, TheCastRaisesTheArmsOnceCallsBackAtItsPeakAndGoesBackToEmptyHands) {
  int casts = 0;
  engine::Connection c = model.GetComponent<game::CharAnimCallback>()->CastCallBack.AddListener([&] { ++casts; });
  Frame();
  anim.SetTrigger("Cast");
  // The call comes between 0.2 and 0.4 s after the trigger; the extra second further on shows that
  // it does not come twice.
  Seconds(0.2f);
  EXPECT_EQ(State(action), "Cast");
  EXPECT_EQ(casts, 0);
  Seconds(0.2f);
  EXPECT_EQ(casts, 1);
  EXPECT_GT(Where(model, "Body/ArmL/HandL").y, Where(model, "Body/Head").y) << "hands up at the peak";
  Seconds(1.f);
  EXPECT_EQ(State(action), "Empty");
  EXPECT_EQ(casts, 1);
  // The listener holds a reference to the local casts, and the model outlives this body, so it is
  // cut off before casts goes.
  c.Disconnect();
}

TEST_F(CharacterModelTest, DeathFellsTheFigureUntilRespawnStandsItUpAgain) {
  Frame();
  anim.Play("Death");
  Seconds(1.5f);
  EXPECT_EQ(State(0), "Death");
  EXPECT_LT(Where(model, "Body/Head").y, 0.45f) << "lying on the ground";
  // Below 0.2, the body's up axis is within about 12 degrees of lying flat; above 0.99, after the
  // respawn, it is within about 8 degrees of upright.
  EXPECT_LT(std::abs(Part(model, "Body").transform().up().y), 0.2f);
  anim.SetTrigger("Respawn");
  Seconds(1.f);
  EXPECT_EQ(State(0), "Idle");
  EXPECT_GT(Part(model, "Body").transform().up().y, 0.99f);
  EXPECT_NEAR(Where(model, "LegL/FootL").y, 0.045f, 0.01f) << "back on its feet";
}

TEST_F(CharacterModelTest, RunningPuffsDustAtTheLeftFootThenTheRight) {
  auto& left = *Part(model, "DustL").GetComponent<engine::ParticleSystem>();
  auto& right = *Part(model, "DustR").GetComponent<engine::ParticleSystem>();
  anim.SetFloat("Speed", 1.f);
  Frame();
  // By 0.1 s only the left foot's dust has started; the right foot's follows by 0.35 s.
  Seconds(0.1f);
  EXPECT_TRUE(left.isPlaying());
  EXPECT_FALSE(right.isPlaying());
  Seconds(0.25f);
  EXPECT_TRUE(right.isPlaying());
}

TEST_F(CharacterModelTest, TheSwingTurnsTheTrailOnHitsThenTurnsItOffAndWithNoOneToAnswerItJustSwings) {
  anim.SetBool("Mine", true);
  Seconds(1.f);  // nothing on the model answers SetTrail or ToolHit yet
  EXPECT_EQ(State(action), "Mine");
  anim.SetBool("Mine", false);
  // Lets the layer return to Empty, so the next swing starts from the beginning of the clip and
  // the probe sees no half swing.
  Seconds(0.5f);
  auto& probe = AddComponent<SwingProbe>(model);
  anim.SetBool("Mine", true);
  // A swing lasts 0.7 s, so 1.4 s hold two of them, three calls each; the third swing's first
  // SetTrail must not have come yet.
  Seconds(1.4f);  // two swings from the start
  const std::vector<std::string> swing{"SetTrail 1", "ToolHit", "SetTrail 0"};
  std::vector<std::string> two = swing;
  two.insert(two.end(), swing.begin(), swing.end());
  EXPECT_EQ(probe.calls, two);
}

TEST_F(CharacterModelTest, EachPoseReadsAsItsState) {
  Frame();
  // Taken while standing, before the cases move the figure: the swimming head has to be 0.3 below
  // it.
  const Vec3 idleHead = Where(model, "Body/Head");
  struct Case {
    const char* what;
    std::function<void(AnimationController&)> set;
    // Time to run after set: 0 for a pose played at a fixed point of its clip, more for one
    // reached through a transition.
    float seconds;
    std::function<void()> check;
  };
  const std::vector<Case> cases{
      {"running: legs and arms swing against each other",
       [](auto& a) { a.Play("Run", 0, 0.f); a.SetFloat("Speed", 1.f); }, 0.f,
       [&] {
         EXPECT_GT(Where(model, "LegL/FootL").z, 0.2f);
         EXPECT_LT(Where(model, "LegR/FootR").z, -0.2f);
         EXPECT_LT(Where(model, "Body/ArmL/HandL").z, -0.1f);
         EXPECT_GT(Where(model, "Body/ArmR/HandR").z, 0.2f);
       }},
      {"swimming: low in the water",
       [](auto& a) { a.SetInteger("FootingState", 1); }, 1.f,
       [&] { EXPECT_LT(Where(model, "Body/Head").y, idleHead.y - 0.3f); }},
      {"mining, winding up: the tool over the head",
       [&](auto& a) {
         // Undoes the swimming and running cases, whose parameters would otherwise carry over. The
         // second that follows settles the layer in Mine before Play jumps to 0.28 / 0.7 = 0.4 of
         // the clip.
         a.SetInteger("FootingState", 0);
         a.SetFloat("Speed", 0.f);
         a.SetBool("Mine", true);
         Seconds(1.f);
         a.Play("Mine", action, 0.28f / 0.7f);
       },
       0.f,
       [&] { EXPECT_GT(Where(model, "Body/ArmR/HandR").y, Where(model, "Body/Head").y); }},
      {"mining, striking: the tool low in front",
       [&](auto& a) { a.Play("Mine", action, 0.4f / 0.7f); }, 0.f,
       [&] {
         EXPECT_GT(Where(model, "Body/ArmR/HandR").z, 0.35f);
         EXPECT_LT(Where(model, "Body/ArmR/HandR").y, 1.2f);
       }},
      {"holding: both hands raised beside the head, under the animal held over it",
       [](auto& a) { a.SetBool("Mine", false); a.SetBool("IsHolding", true); }, 0.5f,
       [&] {
         for (const char* hand : {"Body/ArmL/HandL", "Body/ArmR/HandR"}) {
           EXPECT_GT(Where(model, hand).y, Where(model, "Body/Head").y + 0.15f) << hand;
           EXPECT_LT(std::abs(Where(model, hand).x), 0.45f) << hand << ": close to the head";
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(anim);
    // A tick of no length applies the pose at the very point Play chose, for example 0.4 / 0.7,
    // about 0.57 of the swing, without moving past it.
    runtime.Tick(0.f);
    Seconds(c.seconds);
    c.check();
  }
}

}  // namespace
