// Pictures of weapons, armour and tools: the soldier kinds' arms and the harvesting tools.

#include "engine/ui/IconCanvas.h"

namespace engine {

namespace {

const Vec4 kSteel{0.85f, 0.88f, 0.92f, 1.f};
const Vec4 kSteelDark{0.55f, 0.6f, 0.66f, 1.f};
const Vec4 kWood{0.55f, 0.34f, 0.14f, 1.f};
const Vec4 kGold{0.92f, 0.7f, 0.18f, 1.f};

void Sword(IconCanvas& c) {
  c.Poly({{0.44f, 0.62f}, {0.44f, 0.16f}, {0.5f, 0.04f}, {0.56f, 0.16f}, {0.56f, 0.62f}}, kSteel);
  c.Line({0.5f, 0.14f}, {0.5f, 0.6f}, 0.015f, kSteelDark);
  c.Rect({0.3f, 0.62f}, {0.7f, 0.68f}, kGold, 0.02f);
  c.Rect({0.46f, 0.68f}, {0.54f, 0.88f}, {0.45f, 0.28f, 0.12f, 1.f});
  c.Circle({0.5f, 0.91f}, 0.045f, kGold);
}

void Bow(IconCanvas& c) {
  c.Arc({0.2f, 0.5f}, 0.42f, -70.f, 70.f, 0.06f, kWood);
  c.Line({0.344f, 0.105f}, {0.344f, 0.895f}, 0.015f, {0.9f, 0.9f, 0.85f, 1.f});
  c.Line({0.1f, 0.5f}, {0.78f, 0.5f}, 0.025f, {0.5f, 0.35f, 0.2f, 1.f});
  c.Poly({{0.78f, 0.44f}, {0.92f, 0.5f}, {0.78f, 0.56f}}, kSteelDark);
  c.Poly({{0.08f, 0.5f}, {0.14f, 0.42f}, {0.22f, 0.42f}, {0.18f, 0.5f}}, {0.85f, 0.25f, 0.2f, 1.f});
  c.Poly({{0.08f, 0.5f}, {0.18f, 0.5f}, {0.22f, 0.58f}, {0.14f, 0.58f}}, {0.85f, 0.25f, 0.2f, 1.f});
}

void Spear(IconCanvas& c) {
  c.Line({0.2f, 0.9f}, {0.72f, 0.28f}, 0.045f, kWood);
  c.Poly({{0.72f, 0.28f}, {0.811f, 0.265f}, {0.861f, 0.111f}, {0.719f, 0.187f}}, kSteel);
  c.Circle({0.7f, 0.31f}, 0.035f, {0.85f, 0.2f, 0.2f, 1.f});
}

void Sling(IconCanvas& c) {
  c.Line({0.5f, 0.92f}, {0.5f, 0.58f}, 0.08f, kWood);
  c.Line({0.5f, 0.6f}, {0.3f, 0.22f}, 0.07f, kWood);
  c.Line({0.5f, 0.6f}, {0.7f, 0.22f}, 0.07f, kWood);
  c.Lines({{0.3f, 0.22f}, {0.5f, 0.4f}, {0.7f, 0.22f}}, 0.025f, {0.8f, 0.3f, 0.2f, 1.f});
  c.Circle({0.5f, 0.4f}, 0.06f, {0.55f, 0.56f, 0.6f, 1.f});
}

void Shield(IconCanvas& c) {
  c.Poly({{0.14f, 0.14f}, {0.86f, 0.14f}, {0.86f, 0.5f}, {0.5f, 0.94f}, {0.14f, 0.5f}}, {0.2f, 0.35f, 0.7f, 1.f});
  c.Poly({{0.22f, 0.21f}, {0.78f, 0.21f}, {0.78f, 0.48f}, {0.5f, 0.84f}, {0.22f, 0.48f}}, {0.3f, 0.5f, 0.9f, 1.f});
  c.Rect({0.46f, 0.26f}, {0.54f, 0.7f}, kGold);
  c.Rect({0.3f, 0.38f}, {0.7f, 0.46f}, kGold);
}

void Axe(IconCanvas& c) {
  c.Line({0.28f, 0.92f}, {0.62f, 0.12f}, 0.06f, kWood);
  c.Poly({{0.52f, 0.18f}, {0.78f, 0.08f}, {0.9f, 0.3f}, {0.82f, 0.46f}, {0.56f, 0.36f}}, kSteel);
}

void Pickaxe(IconCanvas& c) {
  c.Line({0.3f, 0.92f}, {0.6f, 0.2f}, 0.06f, kWood);
  c.Arc({0.6f, 0.62f}, 0.45f, 215.f, 325.f, 0.09f, kSteelDark);
}

void Sickle(IconCanvas& c) {
  c.Arc({0.55f, 0.45f}, 0.3f, 150.f, 400.f, 0.07f, kSteel);
  c.Line({0.29f, 0.6f}, {0.14f, 0.92f}, 0.07f, kWood);
}

void Knife(IconCanvas& c) {
  c.Line({0.16f, 0.88f}, {0.38f, 0.66f}, 0.09f, kWood);
  c.Poly({{0.36f, 0.62f}, {0.82f, 0.16f}, {0.87f, 0.2f}, {0.42f, 0.7f}}, kSteel);
}

void Staff(IconCanvas& c) {
  c.Line({0.3f, 0.92f}, {0.62f, 0.3f}, 0.05f, kWood);
  c.Circle({0.66f, 0.22f}, 0.13f, {0.7f, 0.4f, 1.f, 0.35f});
  c.Circle({0.66f, 0.22f}, 0.09f, {0.7f, 0.4f, 1.f, 1.f});
  c.Circle({0.64f, 0.2f}, 0.035f, {1.f, 1.f, 1.f, 1.f});
}

void Helmet(IconCanvas& c) {
  c.Sector({0.5f, 0.62f}, 0.38f, 180.f, 360.f, kSteelDark);
  c.Rect({0.08f, 0.6f}, {0.92f, 0.7f}, kSteel, 0.03f);
  c.Rect({0.46f, 0.62f}, {0.54f, 0.86f}, kSteel);
}

}  // namespace

void AddGearIcons(IconTable add) {
  add("sword", &Sword);
  add("bow", &Bow);
  add("spear", &Spear);
  add("sling", &Sling);
  add("shield", &Shield);
  add("axe", &Axe);
  add("pickaxe", &Pickaxe);
  add("sickle", &Sickle);
  add("knife", &Knife);
  add("staff", &Staff);
  add("helmet", &Helmet);
}

}  // namespace engine
