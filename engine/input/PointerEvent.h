#pragma once
// One change of the primary pointer: down, move or up at a point in screen pixels (origin bottom left, +y up).

#include "engine/core/Math.h"

namespace engine {

enum class PointerEventKind { Down, Move, Up };

struct PointerEvent {
  PointerEventKind kind = PointerEventKind::Move;
  Vec2 position{0.f};  // pixels
  double time = 0.0;   // seconds of game time from the start of the run (0 until applied)
};

// "down", "move", "up": the names used in input files.
const char* PointerEventKindName(PointerEventKind kind);

}  // namespace engine
