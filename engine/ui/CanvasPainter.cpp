/*
 * Draws images, texts and overlay items as triangles in an ImGui draw list. DrawCanvases takes the
 * elements in CanvasSystem's order and hands them to DrawImage or DrawText, which fill a scratch
 * list at final size; EmitScratch then brings those triangles into element space, clips them and
 * carries them to the target. DrawOverlay sends its texts and icons the same way, while bars go
 * straight to the target. The scratch list and both vertex buffers are shared, so each
 * BeginScratch must be followed by its EmitScratch before the next begins.
 */
#include "engine/ui/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include <imgui.h>

#include "engine/core/Object.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

using ui_detail::Apply;

constexpr int kMaxVerticesPerReserve = 60000;  // below the 16-bit index limit, a multiple of 3

ImU32 ToColor(Vec4 c) {
  c = glm::clamp(c, Vec4(0.f), Vec4(1.f));
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, c.w));
}

std::uint32_t Fade(std::uint32_t color, float alpha) {
  if (alpha >= 1.f) return color;
  // Only the alpha byte changes: 200 at an alpha of 0.5 becomes 100, and the other three bytes are
  // kept.
  const auto a = static_cast<std::uint32_t>(std::lround(static_cast<float>(color >> IM_COL32_A_SHIFT & 0xFFu) *
                                                        std::clamp(alpha, 0.f, 1.f)));
  return (color & ~IM_COL32_A_MASK) | (a << IM_COL32_A_SHIFT);
}

// How many draw units one unit of a space covers (its mean scale).
float UnitScale(const Mat3& m) { return std::sqrt(std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0])); }

// The columns are the turned x axis, the turned y axis and the position, so a point turns about
// the origin first and moves afterwards. With +y up, 90 degrees takes (1, 0) to (0, 1).
Mat3 Placement(Vec2 position, float degrees) {
  const float r = glm::radians(degrees);
  Mat3 m(1.f);
  m[0] = glm::vec3(std::cos(r), std::sin(r), 0.f);
  m[1] = glm::vec3(-std::sin(r), std::cos(r), 0.f);
  m[2] = glm::vec3(position, 1.f);
  return m;
}

using Line = std::pair<const char*, const char*>;

// Lines of a text at a size (draw units): breaks at '\n' and, when wrapWidth > 0, where words pass it.
std::vector<Line> LayOutLines(const ImFont& font, float size, std::string_view text, float wrapWidth) {
  // Lines are pointer pairs into the text, not copies, so the text must outlive them.
  std::vector<Line> lines;
  const char* p = text.data();
  const char* end = p + text.size();
  const float scale = size / font.FontSize;
  // Running while p equals end keeps a last empty line: "a\n" gives "a" and an empty line, and an
  // empty text gives one empty line.
  while (p <= end) {
    const char* lineEnd = std::find(p, end, '\n');
    if (wrapWidth > 0.f && p < lineEnd) {
      const char* s = p;
      while (s < lineEnd) {
        const char* cut = font.CalcWordWrapPositionA(scale, s, lineEnd, wrapWidth);
        // Takes at least one byte even when nothing fits, or a very narrow box would loop forever.
        if (cut <= s) cut = s + 1;
        lines.emplace_back(s, cut);
        // Spaces at the break are skipped, so a wrapped line does not start with them.
        s = cut;
        while (s < lineEnd && *s == ' ') ++s;
      }
    } else {
      lines.emplace_back(p, lineEnd);
    }
    if (lineEnd == end) break;
    p = lineEnd + 1;
  }
  return lines;
}

// Draws lines into a box (y down) aligned by the anchor fractions, with an optional outline.
void DrawLines(ImDrawList& list, ImFont& font, float size, const std::vector<Line>& lines, Vec2 box, float ax,
               float ay, ImU32 color, ImU32 outline, bool hasOutline) {
  const float blockHeight = size * static_cast<float>(lines.size());
  // ay counts from the bottom while y runs down: a block 40 high in a box of 100 starts at 0 for
  // ay 1, at 30 for 0.5 and at 60 for 0. A block taller than the box spills over its edges.
  float y = (box.y - blockHeight) * (1.f - ay);
  // The outline grows with the text but stays at least one unit wide: size 36 gives 2.
  const float o = std::max(1.f, size / 18.f);
  static constexpr float kRing[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
  for (const auto& [b, e] : lines) {
    const float width = font.CalcTextSizeA(size, 1e9f, 0.f, b, e).x;
    const float x = (box.x - width) * ax;
    // Eight shifted copies go in before the text itself, which then covers their middle.
    if (hasOutline)
      for (const auto& d : kRing) list.AddText(&font, size, {x + d[0] * o, y + d[1] * o}, outline, b, e);
    list.AddText(&font, size, {x, y}, color, b, e);
    y += size;
  }
}

}  // namespace

// Gives y as (screenHeight - y) * scale.y: with a height of 1000 and a scale of 0.5, the top edge
// 1000 lands on 0 and the bottom edge 0 on 500.
Mat3 ScreenMapping::matrix() const {
  Mat3 m(1.f);
  m[0][0] = scale.x;
  m[1][1] = -scale.y;
  m[2] = glm::vec3(0.f, screenHeight * scale.y, 1.f);
  return m;
}

CanvasPainter::CanvasPainter(ImFont* font)
    : font_(font), scratch_(std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData())) {}

CanvasPainter::~CanvasPainter() = default;

ImDrawList& CanvasPainter::BeginScratch() {
  ImDrawList& s = *scratch_;
  s._ResetForNewFrame();
  // ImGui skips glyphs outside the clip rectangle; this huge one keeps outlines and overflowing
  // text that lie beyond the box.
  s.PushClipRect({-1e6f, -1e6f}, {1e6f, 1e6f});
  // EmitScratch copies vertices but no texture, so the target must have this same font atlas
  // current for the coordinates to fit.
  s.PushTextureID(ImGui::GetIO().Fonts->TexID);
  return s;
}

void CanvasPainter::EmitScratch(ImDrawList& target, const Rect& localBox, float boxScale, const FillRegion& fill,
                                const Mat3& toDraw, float alpha) {
  const ImDrawList& s = *scratch_;
  triangles_.clear();
  // A zero scale collapses everything onto one corner instead of dividing by zero.
  const float inv = boxScale > 0.f ? 1.f / boxScale : 0.f;
  for (const ImDrawCmd& cmd : s.CmdBuffer) {
    for (unsigned int i = 0; i < cmd.ElemCount; ++i) {
      // Indices count from their command's VtxOffset, so they are resolved here into a plain list
      // with three vertices per triangle.
      const ImDrawVert& v = s.VtxBuffer[static_cast<int>(s.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)] + cmd.VtxOffset)];
      // Box pixels (y down from the top left) into the element's own space (+y up).
      triangles_.push_back({{localBox.min.x + v.pos.x * inv, localBox.max.y - v.pos.y * inv}, {v.uv.x, v.uv.y}, v.col});
    }
  }
  clipped_.clear();
  // Clipping comes before toDraw because the fill is given in element space; that way the cut edge
  // turns with the element.
  ClipTriangles(triangles_, fill, clipped_);
  // Batches hold whole triangles: 150000 vertices go out as 60000, 60000 and 30000.
  for (std::size_t start = 0; start < clipped_.size(); start += kMaxVerticesPerReserve) {
    const int n = static_cast<int>(std::min<std::size_t>(kMaxVerticesPerReserve, clipped_.size() - start));
    // Reserves one index per vertex; PrimVtx writes one of each, so exactly n calls must follow.
    target.PrimReserve(n, n);
    for (int k = 0; k < n; ++k) {
      const UiVertex& v = clipped_[start + static_cast<std::size_t>(k)];
      const Vec2 p = Apply(toDraw, v.position);
      target.PrimVtx({p.x, p.y}, {v.uv.x, v.uv.y}, Fade(v.color, alpha));
    }
  }
}

void CanvasPainter::DrawCanvases(const CanvasSystem& canvases, ImDrawList& target, const ScreenMapping& mapping) {
  const Mat3 screenToDraw = mapping.matrix();
  canvases.ForEachElement([&](const UiElement& e) {
    if (e.alpha <= 0.f) return;
    const Mat3 toDraw = screenToDraw * e.space.toScreen;
    // Components draw in their order on the object, a later one over an earlier one.
    for (const auto& c : e.object->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (const auto* image = ComponentCast<Image>(c.get()))
        DrawImage(*image, e, target, toDraw);
      else if (const auto* text = ComponentCast<Text>(c.get()))
        DrawText(*text, e, target, toDraw);
    }
  });
}

void CanvasPainter::DrawImage(const Image& image, const UiElement& e, ImDrawList& target, const Mat3& toDraw) {
  Rect box = e.space.rect;
  if (image.preserveAspect) {
    // The largest centred square: a 200 by 100 box becomes 100 by 100.
    const float side = std::min(box.width(), box.height());
    const Vec2 c = box.center();
    box = {c - Vec2(side * 0.5f), c + Vec2(side * 0.5f)};
  }
  const float scale = UnitScale(toDraw);
  const Vec2 pixels = box.size() * scale;
  if (pixels.x <= 0.f || pixels.y <= 0.f) return;
  const Vec4 tint = image.color * image.stateTint();
  if (tint.w <= 0.f) return;
  // Drawn at its final size in draw units; EmitScratch divides by the same scale, and toDraw
  // brings it back.
  SpriteLibrary::Draw(image.sprite, BeginScratch(), pixels, tint, font_);
  // Built from the box after squaring, so the fill measures the visible picture and not the whole
  // element.
  const FillRegion fill =
      MakeFillRegion(image.fillMethod, image.fillOrigin, image.fillClockwise, image.clampedFillAmount(), box);
  EmitScratch(target, box, scale, fill, toDraw, e.alpha);
}

void CanvasPainter::DrawText(const Text& text, const UiElement& e, ImDrawList& target, const Mat3& toDraw) {
  ImFont* font = font_ ? font_ : ImGui::GetFont();
  if (!font || text.text.empty()) return;
  const Vec4 color = text.color * text.stateTint();
  if (color.w <= 0.f) return;
  const Rect box = e.space.rect;
  const float scale = UnitScale(toDraw);
  const Vec2 pixels = box.size() * scale;
  const float size = text.fontSize * scale;
  if (size <= 0.f) return;
  // Size and wrap width are both in draw units, so the breaks follow the size on screen; a width
  // of 0 turns wrapping off.
  const std::vector<Line> lines = LayOutLines(*font, size, text.text, text.wrap ? pixels.x : 0.f);
  ImDrawList& s = BeginScratch();
  DrawLines(s, *font, size, lines, pixels, AnchorX(text.alignment), AnchorY(text.alignment), ToColor(color),
            ToColor(text.outlineColor), text.outlineColor.w > 0.f);
  EmitScratch(target, box, scale, FillRegion{true, {}}, toDraw, e.alpha);
}

// Overlay items are already in screen pixels; texts are drawn straight in, pictures through the
// scratch list so that they can turn.
void CanvasPainter::DrawOverlay(const Overlay& overlay, ImDrawList& target, const ScreenMapping& mapping) {
  ImFont* font = font_ ? font_ : ImGui::GetFont();
  const Mat3 screenToDraw = mapping.matrix();
  // The geometric mean gives text one size under uneven scales: 4 and 1 give 2.
  const float drawScale = std::sqrt(mapping.scale.x * mapping.scale.y);
  auto drawText = [&](std::string_view text, Vec2 position, float pixelHeight, Vec4 color, Vec2 pivot, Vec4 outline) {
    if (!font || text.empty() || color.w <= 0.f) return;
    const float size = pixelHeight * drawScale;
    const std::vector<Line> lines = LayOutLines(*font, size, text, 0.f);
    Vec2 block{0.f, size * static_cast<float>(lines.size())};
    // The block is as wide as its widest line, so the pivot places the whole text while shorter
    // lines align within it.
    for (const auto& [b, e] : lines) block.x = std::max(block.x, font->CalcTextSizeA(size, 1e9f, 0.f, b, e).x);
    const Vec2 anchor = Apply(screenToDraw, position);
    // The pivot counts from the bottom left; draw space runs down.
    const Vec2 topLeft{anchor.x - block.x * pivot.x, anchor.y - block.y * (1.f - pivot.y)};
    ImDrawList& s = BeginScratch();
    DrawLines(s, *font, size, lines, block, pivot.x, pivot.y, ToColor(color), ToColor(outline), outline.w > 0.f);
    Mat3 shift(1.f);
    shift[2] = glm::vec3(topLeft, 1.f);
    // Scratch pixels map one to one: the box is the block itself, in draw units.
    Mat3 flip(1.f);
    // EmitScratch turns y up and this turns it down again: in a block 20 high, a vertex at 5
    // becomes 15 and then 5.
    flip[1][1] = -1.f;
    flip[2] = glm::vec3(0.f, block.y, 1.f);
    EmitScratch(target, Rect{{0.f, 0.f}, block}, 1.f, FillRegion{true, {}}, shift * flip, 1.f);
  };
  // World texts go in first, so the commands cover them.
  for (const WorldText& t : overlay.worldTexts())
    drawText(t.text, t.position, t.pixelHeight, t.color, t.pivot, t.outline);
  for (const OverlayCommand& command : overlay.commands()) {
    if (const auto* t = std::get_if<OverlayText>(&command)) {
      drawText(t->text, t->position, t->pixelHeight, t->color, t->pivot, t->outlineColor);
    } else if (const auto* icon = std::get_if<OverlayIcon>(&command)) {
      // Centred on the origin, so that the icon turns about its own middle, which then lands on
      // its position.
      const Rect box{-icon->pixelSize * 0.5f, icon->pixelSize * 0.5f};
      const Mat3 toDraw = screenToDraw * Placement(icon->position, icon->rotation);
      const float scale = UnitScale(toDraw);
      if (box.width() <= 0.f || box.height() <= 0.f || icon->color.w <= 0.f) continue;
      SpriteLibrary::Draw(icon->sprite, BeginScratch(), box.size() * scale, icon->color, font_);
      EmitScratch(target, box, scale, FillRegion{true, {}}, toDraw, 1.f);
    } else if (const auto* bar = std::get_if<OverlayBar>(&command)) {
      const Vec2 half = bar->pixelSize * 0.5f;
      // The upper left corner on screen has the larger y before mapping and the smaller one after
      // it, hence +half.y here.
      const Vec2 a = Apply(screenToDraw, bar->position + Vec2(-half.x, half.y));
      const Vec2 b = Apply(screenToDraw, bar->position + Vec2(half.x, -half.y));
      // NaN counts as empty. A bar 80 units wide at 0.25 gets its left 20 units filled.
      const float fill = std::isnan(bar->fill) ? 0.f : std::clamp(bar->fill, 0.f, 1.f);
      target.AddRectFilled({a.x, a.y}, {b.x, b.y}, ToColor(bar->backColor));
      if (fill > 0.f) target.AddRectFilled({a.x, a.y}, {a.x + (b.x - a.x) * fill, b.y}, ToColor(bar->fillColor));
    }
  }
}

}  // namespace engine
