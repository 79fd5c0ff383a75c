// Keyed tracks: values at and between keys by each key's mode, no overshoot, seamless cycles, and
// the content form with its errors.

#include "engine/anim/AnimationTrack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/FieldTraits.h"
#include "engine/assets/LoadContext.h"

namespace {

using engine::AnimationTrack;
using engine::KeyInterpolation;
using engine::TrackProperty;
using engine::Vec3;

// The mode sits on the first key, since a key's mode rules the span after it. Z runs to -4 while x
// runs to 10, so z is always -0.4 of x.
AnimationTrack Ramp(KeyInterpolation mode) {
  return AnimationTrack("Body", TrackProperty::Position, {{0.f, Vec3(0.f), mode}, {1.f, Vec3(10.f, 0.f, -4.f)}});
}

TEST(AnimationTrack, KeysAreHitExactlyAndTheSpansBetweenFollowEachKeysMode) {
  struct Case {
    KeyInterpolation mode;
    float t;
    float x;
  };
  // Smooth eases in and out: at 0.25 it gives 10 * (3 * 0.0625 - 2 * 0.015625) = 1.5625, where
  // linear gives 2.5. Constant holds the first value right up to the next key. Times before the
  // first key or after the last take that key's value.
  for (const Case& c : std::vector<Case>{
           {KeyInterpolation::Smooth, -1.f, 0.f},   {KeyInterpolation::Smooth, 0.f, 0.f},
           {KeyInterpolation::Smooth, 0.25f, 1.5625f}, {KeyInterpolation::Smooth, 0.5f, 5.f},
           {KeyInterpolation::Smooth, 1.f, 10.f},   {KeyInterpolation::Smooth, 3.f, 10.f},
           {KeyInterpolation::Linear, 0.25f, 2.5f}, {KeyInterpolation::Linear, 0.9f, 9.f},
           {KeyInterpolation::Constant, 0.5f, 0.f}, {KeyInterpolation::Constant, 0.999f, 0.f},
           {KeyInterpolation::Constant, 1.f, 10.f},
       }) {
    const Vec3 v = Ramp(c.mode).Evaluate(c.t);
    EXPECT_NEAR(v.x, c.x, 1e-4f) << "mode " << static_cast<int>(c.mode) << " at " << c.t;
    EXPECT_NEAR(v.z, c.x * -0.4f, 1e-4f) << "every axis follows";
  }
}

TEST(AnimationTrack, ASmoothTrackNeverSwingsPastItsKeys) {
  // A rise that slows down sharply, then a peak: the curve stays within the keys and peaks on its key.
  const AnimationTrack track("ArmR", TrackProperty::Rotation,
                             {{0.f, {0.f, 0.f, 0.f}}, {0.2f, {-100.f, 0.f, 0.f}}, {1.f, {-110.f, 0.f, 0.f}},
                              {1.2f, {-20.f, 0.f, 0.f}}});
  float previous = 0.f;
  // Only the falling part is walked. It drops 500 degrees a second up to 0.2 s and then 12.5, a
  // change at which a plain spline through the keys would dip below -110 and come back.
  for (float t = 0.f; t <= 1.f; t += 0.01f) {
    const float x = track.Evaluate(t).x;
    // The small allowance is for float rounding; each sample may otherwise be no higher than the
    // one before.
    EXPECT_LE(x, previous + 1e-4f) << "falls steadily at " << t;
    EXPECT_GE(x, -110.f - 1e-4f) << "no overshoot at " << t;
    previous = x;
  }
}

TEST(AnimationTrack, ATrackThatEndsWhereItStartedRunsOnThroughTheSeam) {
  const AnimationTrack swing("LegL", TrackProperty::Rotation,
                             {{0.f, Vec3(0.f)}, {0.15f, {30.f, 0.f, 0.f}}, {0.3f, Vec3(0.f)}, {0.45f, {-30.f, 0.f, 0.f}},
                              {0.6f, Vec3(0.f)}});
  const float h = 1e-3f;
  // Slopes are taken just inside each end, as there is nothing to sample across the seam. The keys
  // rise 30 degrees in 0.15 s, about 200 a second, while a curve that eased to a stop at its end
  // keys would give a slope near 0.
  const float slopeAtStart = (swing.Evaluate(h).x - swing.Evaluate(0.f).x) / h;
  const float slopeAtEnd = (swing.Evaluate(0.6f).x - swing.Evaluate(0.6f - h).x) / h;
  EXPECT_GT(slopeAtStart, 100.f) << "the cycle does not pause at its seam";
  EXPECT_NEAR(slopeAtStart, slopeAtEnd, 5.f);
}

TEST(AnimationTrack, SamplesComeInTheFormAPoseHolds) {
  const AnimationTrack turn("", TrackProperty::Rotation, {{0.f, {-110.f, 20.f, 5.f}}});
  const engine::Quat q = engine::Euler(-110.f, 20.f, 5.f);
  // Rotation keys are Euler angles, but a sample holds the quaternion's x, y, z and w. Other
  // properties use the plain values, with a flag in x.
  EXPECT_EQ(turn.Sample(0.f), engine::Vec4(q.x, q.y, q.z, q.w));
  const AnimationTrack flag("Hat", TrackProperty::Active,
                            {{0.f, {1.f, 0.f, 0.f}, KeyInterpolation::Linear}, {1.f, Vec3(0.f)}});
  // Blending linearly would give 0.1 here; a flag must stay wholly on until its next key.
  EXPECT_EQ(flag.Sample(0.9f).x, 1.f) << "flags switch at their keys, whatever the mode";
  EXPECT_EQ(flag.Sample(1.f).x, 0.f);
}

TEST(AnimationTrack, TracksLoadFromTheirShortContentFormAndWriteItBack) {
  engine::AssetRegistry assets;
  engine::LoadContext ctx("anim/test.json", &assets);
  AnimationTrack track;
  // A single number for scale stands for all three axes, so the short and the full form are mixed
  // in one track.
  engine::FieldTraits<AnimationTrack>::Read(track, nlohmann::json::parse(R"({"path": "Body/ArmR", "property": "scale",
      "keys": [{"t": 0, "v": 1}, {"t": 0.5, "v": [1, 2, 1], "mode": "linear"}, {"t": 1, "v": 1}]})"),
                                            ctx);
  EXPECT_EQ(track.path, "Body/ArmR");
  EXPECT_EQ(track.property, TrackProperty::Scale);
  EXPECT_FLOAT_EQ(track.length(), 1.f);
  // Halfway between the keys at 0.5 and 1 s, in the span marked linear, y is midway between 2 and
  // 1.
  EXPECT_NEAR(track.Evaluate(0.75f).y, 1.5f, 1e-5f);

  AnimationTrack again;
  // Reading back what was written must give an equal track, so a field that Write dropped or
  // changed would show here.
  engine::FieldTraits<AnimationTrack>::Read(again, engine::FieldTraits<AnimationTrack>::Write(track, {}), ctx);
  EXPECT_EQ(again, track);
}

TEST(AnimationTrack, ABadTrackIsRefusedWithWhereAndWhy) {
  engine::AssetRegistry assets;
  struct Case {
    const char* json;
    const char* where;
    const char* why;
  };
  // Where is a path into the JSON counted from zero, so "/keys/1/t" is the second key's time. It
  // is empty when the fault lies with the track as a whole, as with a missing property or an empty
  // key list.
  for (const Case& c : std::vector<Case>{
           {R"({"property": "colour", "keys": [{"t": 0, "v": [0, 0, 0]}]})", "/property", "unknown property 'colour'"},
           {R"({"path": "Hat", "keys": [{"t": 0, "v": true}]})", "", "names its \"property\""},
           {R"({"property": "position", "keys": []})", "", "needs \"keys\""},
           {R"({"property": "position", "keys": [{"t": 1, "v": [0, 0, 0]}, {"t": 0.5, "v": [0, 0, 0]}]})", "/keys/1/t",
            "time order"},
           {R"({"property": "rotation", "keys": [{"t": 0, "v": [0, 0]}]})", "/keys/0/v", "3 numbers"},
           {R"({"property": "active", "keys": [{"t": 0, "v": 1}]})", "/keys/0/v", "true or false"},
           {R"({"property": "position", "keys": [{"t": 0, "v": [0, 0, 0], "mode": "bouncy"}]})", "/keys/0/mode",
            "smooth, linear or constant"},
           {R"({"property": "position", "keys": [{"t": -0.1, "v": [0, 0, 0]}]})", "/keys/0/t", "before the clip's start"},
       }) {
    engine::LoadContext ctx("anim/test.json", &assets);
    AnimationTrack track;
    try {
      engine::FieldTraits<AnimationTrack>::Read(track, nlohmann::json::parse(c.json), ctx);
      // Records the failure without leaving the test, so the remaining cases are still tried.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.file(), "anim/test.json");
      EXPECT_EQ(e.jsonPath(), c.where) << c.json;
      // Only a part of the reason is matched, which leaves the rest of the wording free to change.
      EXPECT_NE(e.reason().find(c.why), std::string::npos) << e.reason();
    }
  }
}

}  // namespace
