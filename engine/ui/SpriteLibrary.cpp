/*
 * Maps sprite names to painter functions and draws a sprite by running its painter on an
 * IconCanvas wrapped around the caller's draw list. Has, Names and Draw all go through Sprites(),
 * which fills the table on first use. A name missing from the table gets the placeholder instead.
 */
#include "engine/ui/SpriteLibrary.h"

#include <map>
#include <algorithm>
#include <set>

#include <spdlog/spdlog.h>

#include "engine/ui/IconCanvas.h"

namespace engine {

namespace {

using Table = std::map<std::string, SpriteLibrary::Painter, std::less<>>;

// AddToTable is a plain function with no state of its own, so it finds the table under
// construction here. Null outside the build in Sprites(), so AddToTable must not be called at
// other times.
Table* gBuilding = nullptr;

// A repeated name replaces the earlier painter, so later icon sets win.
void AddToTable(const char* name, SpriteLibrary::Painter painter) { (*gBuilding)[name] = painter; }

// Built once, the first time any sprite is asked for.
const Table& Sprites() {
  static const Table table = [] {
    Table t;
    gBuilding = &t;
    AddShapeIcons(&AddToTable);
    AddItemIcons(&AddToTable);
    AddGearIcons(&AddToTable);
    AddSymbolIcons(&AddToTable);
    gBuilding = nullptr;
    return t;
  }();
  return table;
}

// Magenta with a black cross: impossible to mistake for a finished picture.
void Placeholder(IconCanvas& c) {
  const Vec2 s = c.size();
  c.list().AddRectFilled({0.f, 0.f}, {s.x, s.y}, c.Col({1.f, 0.f, 1.f, 1.f}));
  // At least one pixel, so the cross survives on tiny boxes.
  const float t = std::max(1.f, std::min(s.x, s.y) * 0.08f);
  c.list().AddLine({0.f, 0.f}, {s.x, s.y}, c.Col({0.f, 0.f, 0.f, 1.f}), t);
  c.list().AddLine({s.x, 0.f}, {0.f, s.y}, c.Col({0.f, 0.f, 0.f, 1.f}), t);
}

// The set lives as long as the program, since Draw may meet the same unknown name every frame.
void WarnOnce(std::string_view name) {
  static std::set<std::string, std::less<>> warned;
  if (warned.find(name) != warned.end()) return;
  warned.emplace(name);
  spdlog::warn("no sprite named \"{}\": drawing a placeholder", name);
}

}  // namespace

bool SpriteLibrary::Has(std::string_view name) { return Sprites().find(name) != Sprites().end(); }

std::vector<std::string> SpriteLibrary::Names() {
  std::vector<std::string> names;
  for (const auto& [name, painter] : Sprites()) names.push_back(name);
  return names;
}

void SpriteLibrary::Draw(std::string_view name, ImDrawList& list, Vec2 size, Vec4 tint, ImFont* font) {
  IconCanvas canvas(list, size, tint, font);
  const auto it = Sprites().find(name);
  if (it == Sprites().end()) {
    WarnOnce(name);
    Placeholder(canvas);
    return;
  }
  it->second(canvas);
}

}  // namespace engine
