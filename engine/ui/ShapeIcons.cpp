// Plain shapes: they stretch to fill their box, so they serve as panels, bars and backgrounds.

#include <algorithm>

#include "engine/ui/IconCanvas.h"

namespace engine {

namespace {
const Vec4 kWhite{1.f};

void Rectangle(IconCanvas& c) { c.list().AddRectFilled({0.f, 0.f}, {c.size().x, c.size().y}, c.Col(kWhite)); }

void Rounded(IconCanvas& c) {
  // The shorter side sets the radius, so corners stay circular on a stretched box: 200 by 50 gives
  // 11 pixels.
  const float r = std::min(c.size().x, c.size().y) * 0.22f;
  c.list().AddRectFilled({0.f, 0.f}, {c.size().x, c.size().y}, c.Col(kWhite), r);
}

void Pill(IconCanvas& c) {
  // Half the shorter side turns the short ends into semicircles: 200 by 50 gives 25. A square box
  // comes out as a circle.
  const float r = std::min(c.size().x, c.size().y) * 0.5f;
  c.list().AddRectFilled({0.f, 0.f}, {c.size().x, c.size().y}, c.Col(kWhite), r);
}

void Circle(IconCanvas& c) { c.BoxEllipse({0.f, 0.f}, {1.f, 1.f}, kWhite); }

void Ring(IconCanvas& c) { c.BoxEllipseOutline({0.f, 0.f}, {1.f, 1.f}, std::min(c.size().x, c.size().y) * 0.14f, kWhite); }

void Glow(IconCanvas& c) {
  // Eight faint ellipses shrink towards the middle, their inset t running from 0 to 0.4375. Their
  // alphas pile up where they overlap: one layer of 0.12 at the edge, about 0.64 (1 - 0.88^8) at
  // the centre under an opaque white tint.
  for (int i = 0; i < 8; ++i) {
    const float t = static_cast<float>(i) / 8.f * 0.5f;
    c.BoxEllipse({t, t}, {1.f - t, 1.f - t}, {1.f, 1.f, 1.f, 0.12f});
  }
}

void Triangle(IconCanvas& c) { c.Poly({{0.5f, 0.08f}, {0.94f, 0.9f}, {0.06f, 0.9f}}, kWhite); }

void Diamond(IconCanvas& c) { c.Poly({{0.5f, 0.04f}, {0.96f, 0.5f}, {0.5f, 0.96f}, {0.04f, 0.5f}}, kWhite); }
}  // namespace

void AddShapeIcons(IconTable add) {
  add("", &Rectangle);
  add("rect", &Rectangle);
  add("square", &Rectangle);
  add("rounded", &Rounded);
  add("pill", &Pill);
  add("circle", &Circle);
  add("ring", &Ring);
  add("glow", &Glow);
  add("triangle", &Triangle);
  add("diamond", &Diamond);
}

}  // namespace engine
