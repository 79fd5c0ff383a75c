// Pictures of the things the player gathers and carries: coins, gems, wood, stone, crops, animals.

#include "engine/ui/IconCanvas.h"

namespace engine {

namespace {

// The rim is what stays visible of the darker disc: radius 0.44 under a 0.37 face leaves a ring
// 0.07 wide. As in the other pictures, later shapes cover earlier ones, so the order of calls is
// part of the drawing.
void Coin(IconCanvas& c) {
  c.Circle({0.5f, 0.5f}, 0.44f, {0.8f, 0.55f, 0.05f, 1.f});
  c.Circle({0.5f, 0.5f}, 0.37f, {1.f, 0.82f, 0.2f, 1.f});
  c.CircleOutline({0.5f, 0.5f}, 0.29f, 0.03f, {0.88f, 0.62f, 0.1f, 1.f});
  c.Glyph("$", {0.5f, 0.52f}, 0.42f, {0.78f, 0.52f, 0.05f, 1.f});
}

// Coordinates are fractions of the icon with y growing downwards: the crown spans 0.18 to 0.38 and
// the point sits at 0.92. Crown and body share the edge at y 0.38, so both must move together.
void Gem(IconCanvas& c) {
  c.Poly({{0.22f, 0.18f}, {0.78f, 0.18f}, {0.94f, 0.38f}, {0.06f, 0.38f}}, {0.55f, 0.9f, 1.f, 1.f});
  c.Poly({{0.06f, 0.38f}, {0.94f, 0.38f}, {0.5f, 0.92f}}, {0.2f, 0.6f, 0.95f, 1.f});
  c.Poly({{0.22f, 0.18f}, {0.4f, 0.38f}, {0.06f, 0.38f}}, {0.82f, 0.97f, 1.f, 1.f});
  c.Lines({{0.3f, 0.38f}, {0.5f, 0.9f}, {0.7f, 0.38f}}, 0.015f, {0.15f, 0.45f, 0.8f, 1.f});
}

void Wood(IconCanvas& c) {
  const Vec4 bark{0.6f, 0.38f, 0.18f, 1.f};
  const Vec4 dark{0.42f, 0.25f, 0.1f, 1.f};
  // Radius 0.2 about y 0.5 matches the bar's 0.3 to 0.7 height, so this disc rounds the left end
  // without a step.
  c.Circle({0.16f, 0.5f}, 0.2f, bark);
  c.Rect({0.16f, 0.3f}, {0.8f, 0.7f}, bark);
  c.Line({0.22f, 0.42f}, {0.6f, 0.42f}, 0.025f, dark);
  c.Line({0.3f, 0.58f}, {0.68f, 0.58f}, 0.025f, dark);
  // Drawn after the bar to cover its square right end with the cut face; the ring and the dot
  // share its centre.
  c.Circle({0.8f, 0.5f}, 0.2f, {0.88f, 0.68f, 0.42f, 1.f});
  c.CircleOutline({0.8f, 0.5f}, 0.12f, 0.025f, {0.65f, 0.43f, 0.2f, 1.f});
  c.Circle({0.8f, 0.5f}, 0.04f, {0.65f, 0.43f, 0.2f, 1.f});
}

void Stone(IconCanvas& c) {
  c.Poly({{0.18f, 0.78f}, {0.1f, 0.55f}, {0.3f, 0.25f}, {0.6f, 0.18f}, {0.86f, 0.4f}, {0.92f, 0.72f}, {0.7f, 0.84f}},
         {0.55f, 0.56f, 0.6f, 1.f});
  c.Poly({{0.3f, 0.28f}, {0.6f, 0.2f}, {0.56f, 0.4f}, {0.32f, 0.46f}}, {0.76f, 0.77f, 0.8f, 1.f});
  // Runs along the silhouette's own lower vertices, so a change to those points in the first
  // polygon must be repeated here.
  c.Lines({{0.18f, 0.78f}, {0.7f, 0.84f}, {0.92f, 0.72f}}, 0.035f, {0.36f, 0.37f, 0.4f, 1.f});
}

void Wheat(IconCanvas& c) {
  const Vec4 straw{0.78f, 0.62f, 0.22f, 1.f};
  const Vec4 grain{0.96f, 0.8f, 0.3f, 1.f};
  c.Line({0.5f, 0.95f}, {0.5f, 0.2f}, 0.04f, straw);
  c.Poly({{0.5f, 0.78f}, {0.28f, 0.62f}, {0.5f, 0.7f}}, {0.6f, 0.7f, 0.2f, 1.f});
  for (int i = 0; i < 4; ++i) {
    // Rows fall at 0.24, 0.36, 0.48 and 0.6. The step of 0.12 is just under a grain's diameter of
    // 0.13, so neighbouring grains touch.
    const float y = 0.24f + 0.12f * static_cast<float>(i);
    c.Circle({0.42f, y + 0.03f}, 0.065f, grain);
    c.Circle({0.58f, y + 0.03f}, 0.065f, grain);
  }
  c.Circle({0.5f, 0.15f}, 0.065f, grain);
}

void Bamboo(IconCanvas& c) {
  const Vec4 stem{0.45f, 0.75f, 0.3f, 1.f};
  const Vec4 node{0.3f, 0.55f, 0.2f, 1.f};
  c.Rect({0.3f, 0.05f}, {0.46f, 0.95f}, stem, 0.03f);
  // Joints reach 0.02 past the stem on each side, and must follow it to lie on top.
  c.Rect({0.28f, 0.3f}, {0.48f, 0.34f}, node);
  c.Rect({0.28f, 0.62f}, {0.48f, 0.66f}, node);
  c.Rect({0.54f, 0.16f}, {0.7f, 0.95f}, stem, 0.03f);
  c.Rect({0.52f, 0.42f}, {0.72f, 0.46f}, node);
  c.Rect({0.52f, 0.74f}, {0.72f, 0.78f}, node);
  c.Poly({{0.7f, 0.3f}, {0.95f, 0.2f}, {0.72f, 0.38f}}, {0.4f, 0.8f, 0.3f, 1.f});
}

void Sheep(IconCanvas& c) {
  const Vec4 wool{0.96f, 0.96f, 0.94f, 1.f};
  const Vec4 dark{0.22f, 0.2f, 0.22f, 1.f};
  // Legs come first so that the wool hides their upper ends.
  c.Rect({0.32f, 0.62f}, {0.4f, 0.9f}, dark, 0.02f);
  c.Rect({0.62f, 0.62f}, {0.7f, 0.9f}, dark, 0.02f);
  c.Circle({0.4f, 0.5f}, 0.2f, wool);
  c.Circle({0.57f, 0.42f}, 0.2f, wool);
  c.Circle({0.68f, 0.56f}, 0.17f, wool);
  c.Circle({0.5f, 0.62f}, 0.16f, wool);
  c.Circle({0.32f, 0.4f}, 0.14f, wool);
  c.Circle({0.2f, 0.46f}, 0.12f, dark);
  c.Circle({0.17f, 0.43f}, 0.025f, wool);
}

void Scroll(IconCanvas& c) {
  const Vec4 paper{0.96f, 0.9f, 0.72f, 1.f};
  const Vec4 roll{0.85f, 0.7f, 0.48f, 1.f};
  c.Rect({0.2f, 0.2f}, {0.8f, 0.8f}, paper);
  // The rolls overlap the sheet by 0.04 at top and bottom, hiding its edges.
  c.Rect({0.14f, 0.12f}, {0.86f, 0.24f}, roll, 0.06f);
  c.Rect({0.14f, 0.76f}, {0.86f, 0.88f}, roll, 0.06f);
  for (int i = 0; i < 3; ++i) {
    // Lines of writing at 0.36, 0.48 and 0.6, between the rolls.
    const float y = 0.36f + 0.12f * static_cast<float>(i);
    c.Line({0.3f, y}, {0.7f, y}, 0.025f, {0.6f, 0.5f, 0.35f, 1.f});
  }
}

void Cauldron(IconCanvas& c) {
  const Vec4 iron{0.2f, 0.2f, 0.24f, 1.f};
  c.Rect({0.28f, 0.84f}, {0.36f, 0.95f}, iron);
  c.Rect({0.64f, 0.84f}, {0.72f, 0.95f}, iron);
  // The body reaches down to 0.92, so the legs, which end at 0.95, show only their tips below it.
  c.Circle({0.5f, 0.58f}, 0.34f, iron);
  c.Rect({0.12f, 0.26f}, {0.88f, 0.37f}, {0.32f, 0.32f, 0.38f, 1.f}, 0.05f);
  c.Rect({0.18f, 0.28f}, {0.82f, 0.33f}, {0.45f, 0.9f, 0.3f, 1.f}, 0.02f);
  c.Circle({0.4f, 0.2f}, 0.05f, {0.55f, 0.95f, 0.4f, 0.8f});
  c.Circle({0.58f, 0.12f}, 0.035f, {0.55f, 0.95f, 0.4f, 0.6f});
}

}  // namespace

// The drawing functions are local to this file and are reached only through the names given here.
// Several names may share one picture, as coin and cash do, so editing a function changes each of
// its names.
void AddItemIcons(IconTable add) {
  add("coin", &Coin);
  add("cash", &Coin);
  add("gem", &Gem);
  add("wood", &Wood);
  add("log", &Wood);
  add("stone", &Stone);
  add("rock", &Stone);
  add("wheat", &Wheat);
  add("bamboo", &Bamboo);
  add("sheep", &Sheep);
  add("scroll", &Scroll);
  add("cauldron", &Cauldron);
  add("pot", &Cauldron);
}

}  // namespace engine
