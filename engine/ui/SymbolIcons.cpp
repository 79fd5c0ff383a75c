// Signs and controls: arrows, the tutorial hand, stars, locks, settings switches, spells, marks.

#include <cmath>

#include "engine/ui/IconCanvas.h"

namespace engine {

namespace {

const Vec4 kWhite{1.f};
constexpr float kPi = 3.14159265358979f;

// Angles are in degrees, and with y pointing down they run clockwise: 0 is right, 90 is down and
// -90 is up.
Vec2 Polar(Vec2 centre, float radius, float degrees) {
  const float r = degrees * kPi / 180.f;
  return centre + radius * Vec2(std::cos(r), std::sin(r));
}

void Arrow(IconCanvas& c) {
  c.Poly({{0.5f, 0.06f}, {0.9f, 0.48f}, {0.1f, 0.48f}}, kWhite);
  // The shaft starts at 0.46, just inside the head's base at 0.48, so no gap shows between them.
  c.Rect({0.36f, 0.46f}, {0.64f, 0.94f}, kWhite);
}

void Chevron(IconCanvas& c) { c.Lines({{0.36f, 0.16f}, {0.7f, 0.5f}, {0.36f, 0.84f}}, 0.14f, kWhite); }

// A hand pointing up, as the tutorial's finger: a dark rim drawn first, the skin over it.
void Hand(IconCanvas& c) {
  const Vec4 skin{1.f, 0.86f, 0.72f, 1.f};
  const Vec4 rim{0.35f, 0.22f, 0.15f, 1.f};
  for (int pass = 0; pass < 2; ++pass) {
    // The rim pass grows the outer edges by 0.03: the raised finger's 0.4 to 0.56 becomes 0.37 to
    // 0.59. Finger bottoms stay put because the palm covers them. All rim shapes must come before
    // any skin, or rims would cut across the joined fingers.
    const float g = pass == 0 ? 0.03f : 0.f;
    const Vec4 col = pass == 0 ? rim : skin;
    c.Rect({0.4f - g, 0.06f - g}, {0.56f + g, 0.6f}, col, 0.08f);
    c.Rect({0.56f - g, 0.38f - g}, {0.68f + g, 0.6f}, col, 0.06f);
    c.Rect({0.68f - g, 0.42f - g}, {0.8f + g, 0.62f}, col, 0.06f);
    c.Rect({0.3f - g, 0.46f - g}, {0.8f + g, 0.92f + g}, col, 0.14f);
    c.Poly({{0.32f, 0.58f - g}, {0.14f - g, 0.48f - g}, {0.08f - g, 0.56f}, {0.28f, 0.76f + g}}, col);
  }
}

void StarOf(IconCanvas& c, Vec4 colour) {
  // Slightly below the middle to balance the margins: the top point reaches 0.07 and the two lower
  // ones about 0.92.
  const Vec2 centre{0.5f, 0.54f};
  for (int i = 0; i < 5; ++i) {
    const float a = -90.f + 72.f * static_cast<float>(i);
    // One convex kite per point, since the whole star's outline is not convex. Neighbours share an
    // inner corner: the first kite ends at -90 + 36 = -54 degrees, where the second begins at -18
    // - 36 = -54. They meet without overlapping, so a translucent colour such as StarEmpty's does
    // not double up.
    c.Poly({centre, Polar(centre, 0.2f, a - 36.f), Polar(centre, 0.47f, a), Polar(centre, 0.2f, a + 36.f)}, colour);
  }
}

void Star(IconCanvas& c) { StarOf(c, {1.f, 0.8f, 0.15f, 1.f}); }

// A grade not reached: the same star, unlit.
void StarEmpty(IconCanvas& c) { StarOf(c, {0.42f, 0.44f, 0.5f, 0.85f}); }

void Lock(IconCanvas& c) {
  const Vec4 metal{0.62f, 0.64f, 0.68f, 1.f};
  // From 180 to 360 degrees the arc passes over the top. Its ends, at x 0.3 and 0.7, are where the
  // two straight legs carry on downwards.
  c.Arc({0.5f, 0.42f}, 0.2f, 180.f, 360.f, 0.08f, metal);
  c.Line({0.3f, 0.42f}, {0.3f, 0.5f}, 0.08f, metal);
  c.Line({0.7f, 0.42f}, {0.7f, 0.5f}, 0.08f, metal);
  // Drawn after the shackle so that the body, starting at 0.46, hides the ends of the legs at 0.5.
  c.Rect({0.2f, 0.46f}, {0.8f, 0.92f}, {0.95f, 0.75f, 0.2f, 1.f}, 0.06f);
  c.Circle({0.5f, 0.64f}, 0.06f, {0.3f, 0.22f, 0.1f, 1.f});
  // The keyhole's flared slot starts at 0.66, inside the round hole that reaches 0.7, so the two
  // read as one shape.
  c.Poly({{0.47f, 0.66f}, {0.53f, 0.66f}, {0.55f, 0.8f}, {0.45f, 0.8f}}, {0.3f, 0.22f, 0.1f, 1.f});
}

void Gear(IconCanvas& c) {
  const Vec2 centre{0.5f, 0.5f};
  const Vec4 metal{0.72f, 0.74f, 0.78f, 1.f};
  for (int i = 0; i < 8; ++i) {
    const float a = 45.f * static_cast<float>(i);
    // Each tooth tapers from 26 degrees wide at the root to 18 at the tip, leaving 19 degrees
    // between roots. The roots sit at radius 0.3, under the 0.35 disc drawn next, so the teeth
    // join the body.
    c.Poly({Polar(centre, 0.3f, a - 13.f), Polar(centre, 0.47f, a - 9.f), Polar(centre, 0.47f, a + 9.f),
            Polar(centre, 0.3f, a + 13.f)},
           metal);
  }
  c.Circle(centre, 0.35f, metal);
  // The hub is a dark disc painted on top, not a hole: the background does not show through.
  c.Circle(centre, 0.14f, {0.3f, 0.3f, 0.34f, 1.f});
}

// The body shared by SoundOn and SoundOff. It ends at x 0.52, leaving the right side free for
// waves or a cross.
void Speaker(IconCanvas& c) {
  c.Rect({0.08f, 0.36f}, {0.3f, 0.64f}, kWhite);
  c.Poly({{0.28f, 0.36f}, {0.52f, 0.14f}, {0.52f, 0.86f}, {0.28f, 0.64f}}, kWhite);
}

void SoundOn(IconCanvas& c) {
  Speaker(c);
  // Both waves are centred on the cone's mouth and span 45 degrees above and below the horizontal,
  // opening to the right.
  c.Arc({0.52f, 0.5f}, 0.16f, -45.f, 45.f, 0.06f, kWhite);
  c.Arc({0.52f, 0.5f}, 0.3f, -45.f, 45.f, 0.06f, kWhite);
}

void SoundOff(IconCanvas& c) {
  Speaker(c);
  c.Line({0.64f, 0.36f}, {0.9f, 0.64f}, 0.07f, kWhite);
  c.Line({0.64f, 0.64f}, {0.9f, 0.36f}, 0.07f, kWhite);
}

// The handset shared by both vibration icons; it keeps to the middle third of the box so that
// marks fit on either side.
void Phone(IconCanvas& c) {
  c.RectOutline({0.34f, 0.14f}, {0.66f, 0.86f}, 0.06f, kWhite, 0.06f);
  c.Circle({0.5f, 0.77f}, 0.03f, kWhite);
}

void VibrateOn(IconCanvas& c) {
  Phone(c);
  // The two zigzags mirror each other about x 0.5: 0.22 pairs with 0.78, and 0.15 with 0.85.
  c.Lines({{0.22f, 0.3f}, {0.15f, 0.4f}, {0.22f, 0.5f}, {0.15f, 0.6f}, {0.22f, 0.7f}}, 0.045f, kWhite);
  c.Lines({{0.78f, 0.3f}, {0.85f, 0.4f}, {0.78f, 0.5f}, {0.85f, 0.6f}, {0.78f, 0.7f}}, 0.045f, kWhite);
}

void VibrateOff(IconCanvas& c) {
  Phone(c);
  c.Line({0.16f, 0.16f}, {0.84f, 0.84f}, 0.07f, kWhite);
}

void Fireball(IconCanvas& c) {
  const Vec4 flame{1.f, 0.35f, 0.1f, 1.f};
  // The three tails go first so that the ball covers their roots; they trail to the upper left.
  c.Poly({{0.38f, 0.42f}, {0.08f, 0.12f}, {0.54f, 0.32f}}, flame);
  c.Poly({{0.34f, 0.58f}, {0.04f, 0.4f}, {0.4f, 0.44f}}, flame);
  c.Poly({{0.54f, 0.34f}, {0.36f, 0.04f}, {0.64f, 0.3f}}, flame);
  // The discs shrink and brighten while their centres move from 0.6 to 0.66, which puts the hot
  // core towards the leading, lower right side.
  c.Circle({0.6f, 0.6f}, 0.3f, {1.f, 0.45f, 0.1f, 1.f});
  c.Circle({0.62f, 0.62f}, 0.19f, {1.f, 0.8f, 0.25f, 1.f});
  c.Circle({0.66f, 0.66f}, 0.08f, {1.f, 1.f, 0.8f, 1.f});
}

void Heal(IconCanvas& c) {
  const Vec4 green{0.25f, 0.85f, 0.35f, 1.f};
  c.Rect({0.36f, 0.1f}, {0.64f, 0.9f}, green, 0.06f);
  c.Rect({0.1f, 0.36f}, {0.9f, 0.64f}, green, 0.06f);
  // A paler cross inside the green one, inset by 0.08 at the sides and 0.1 at the ends, leaves a
  // green border all round.
  c.Rect({0.44f, 0.2f}, {0.56f, 0.8f}, {0.7f, 1.f, 0.72f, 1.f}, 0.03f);
  c.Rect({0.2f, 0.44f}, {0.8f, 0.56f}, {0.7f, 1.f, 0.72f, 1.f}, 0.03f);
}

void Check(IconCanvas& c) { c.Lines({{0.14f, 0.52f}, {0.4f, 0.78f}, {0.86f, 0.22f}}, 0.14f, {0.25f, 0.8f, 0.3f, 1.f}); }

void Cross(IconCanvas& c) {
  const Vec4 red{0.9f, 0.2f, 0.2f, 1.f};
  c.Line({0.18f, 0.18f}, {0.82f, 0.82f}, 0.14f, red);
  c.Line({0.82f, 0.18f}, {0.18f, 0.82f}, 0.14f, red);
}

void Plus(IconCanvas& c) {
  c.Rect({0.4f, 0.12f}, {0.6f, 0.88f}, kWhite, 0.04f);
  c.Rect({0.12f, 0.4f}, {0.88f, 0.6f}, kWhite, 0.04f);
}

// The same bar as Plus's horizontal one, so the two line up when shown side by side.
void Minus(IconCanvas& c) { c.Rect({0.12f, 0.4f}, {0.88f, 0.6f}, kWhite, 0.04f); }

void Heart(IconCanvas& c) {
  const Vec4 red{0.9f, 0.15f, 0.25f, 1.f};
  // The lobes overlap slightly in the middle, reaching 0.51 from the left and 0.49 from the right.
  // The triangle's top edge at 0.44 runs through both, which fills the space below them.
  c.Circle({0.31f, 0.38f}, 0.2f, red);
  c.Circle({0.69f, 0.38f}, 0.2f, red);
  c.Poly({{0.12f, 0.44f}, {0.88f, 0.44f}, {0.5f, 0.9f}}, red);
}

void Play(IconCanvas& c) { c.Poly({{0.25f, 0.12f}, {0.85f, 0.5f}, {0.25f, 0.88f}}, kWhite); }

void Pause(IconCanvas& c) {
  c.Rect({0.22f, 0.14f}, {0.42f, 0.86f}, kWhite, 0.03f);
  c.Rect({0.58f, 0.14f}, {0.78f, 0.86f}, kWhite, 0.03f);
}

void Crown(IconCanvas& c) {
  const Vec4 gold{1.f, 0.8f, 0.15f, 1.f};
  c.Rect({0.12f, 0.62f}, {0.88f, 0.82f}, gold, 0.03f);
  // The spikes stand on 0.66, inside the band that starts at 0.62, and overlap their neighbours at
  // the base, so the crown has no gaps.
  c.Poly({{0.12f, 0.66f}, {0.12f, 0.24f}, {0.38f, 0.66f}}, gold);
  c.Poly({{0.3f, 0.66f}, {0.5f, 0.16f}, {0.7f, 0.66f}}, gold);
  c.Poly({{0.62f, 0.66f}, {0.88f, 0.24f}, {0.88f, 0.66f}}, gold);
  c.Circle({0.5f, 0.72f}, 0.05f, {0.9f, 0.2f, 0.3f, 1.f});
}

void Flag(IconCanvas& c) {
  c.Line({0.24f, 0.08f}, {0.24f, 0.94f}, 0.05f, {0.5f, 0.32f, 0.14f, 1.f});
  c.Poly({{0.26f, 0.1f}, {0.86f, 0.28f}, {0.26f, 0.48f}}, {0.9f, 0.2f, 0.2f, 1.f});
}

void Exclamation(IconCanvas& c) {
  // The bar stops at 0.62 and the dot starts at 0.72, leaving a clear gap of 0.1.
  c.Rect({0.41f, 0.08f}, {0.59f, 0.62f}, kWhite, 0.07f);
  c.Circle({0.5f, 0.82f}, 0.1f, kWhite);
}

void Clock(IconCanvas& c) {
  c.Circle({0.5f, 0.5f}, 0.44f, kWhite);
  c.CircleOutline({0.5f, 0.5f}, 0.38f, 0.05f, {0.25f, 0.25f, 0.3f, 1.f});
  // The long hand (0.28) points to twelve and the short one (about 0.22) close to four.
  c.Line({0.5f, 0.5f}, {0.5f, 0.22f}, 0.06f, {0.25f, 0.25f, 0.3f, 1.f});
  c.Line({0.5f, 0.5f}, {0.7f, 0.6f}, 0.06f, {0.25f, 0.25f, 0.3f, 1.f});
}

}  // namespace

// Names are what callers draw by, and two painters carry a second one: Gear is also "settings" and
// Cross is also "close". Speaker, Phone and StarOf are building blocks and get no name.
void AddSymbolIcons(IconTable add) {
  add("arrow", &Arrow);
  add("chevron", &Chevron);
  add("hand", &Hand);
  add("star", &Star);
  add("star_empty", &StarEmpty);
  add("lock", &Lock);
  add("gear", &Gear);
  add("settings", &Gear);
  add("sound_on", &SoundOn);
  add("sound_off", &SoundOff);
  add("vibrate_on", &VibrateOn);
  add("vibrate_off", &VibrateOff);
  add("fireball", &Fireball);
  add("heal", &Heal);
  add("check", &Check);
  add("cross", &Cross);
  add("close", &Cross);
  add("plus", &Plus);
  add("minus", &Minus);
  add("heart", &Heart);
  add("play", &Play);
  add("pause", &Pause);
  add("crown", &Crown);
  add("flag", &Flag);
  add("exclamation", &Exclamation);
  add("clock", &Clock);
}

}  // namespace engine
