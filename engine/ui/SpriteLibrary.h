#pragma once
// The interface's pictures, generated in code from shapes and glyphs so the game needs no image
// files: a library of sprites by name ("circle", "coin", "sword", "sound_on", ...). "" is a plain
// rectangle; an unknown name draws a visible placeholder (and says so in the log, once per name).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct ImDrawList;
struct ImFont;

namespace engine {

class IconCanvas;

class SpriteLibrary {
 public:
  using Painter = void (*)(IconCanvas& canvas);

  static bool Has(std::string_view name);
  // Every sprite name, sorted.
  static std::vector<std::string> Names();
  // Draws a sprite into the box from (0, 0) to size (pixels, y down) of a draw list, tinted; glyph
  // parts use font (the built-in one when null).
  static void Draw(std::string_view name, ImDrawList& list, Vec2 size, Vec4 tint, ImFont* font);
};

}  // namespace engine
