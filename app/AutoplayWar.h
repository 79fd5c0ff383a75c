#pragma once
// The built-in player's judgement of a war: it presses the war button only when the soldiers
// waiting on the ranks can beat the squad the war would march on first.

#include <optional>

#include "engine/core/LiveSet.h"
#include "engine/core/Math.h"

namespace game {
class WarButton;
}

namespace app {

// How much stronger the waiting soldiers must be than the enemy squad (their health times their
// damage, summed on each side) before the bot starts a war.
inline constexpr float kWinMargin = 1.5f;

// The screen point (pixels) of a war button worth pressing now, if any: shown, no war running,
// and the waiting soldiers stronger than the next enemy squad by kWinMargin.
std::optional<engine::Vec2> WinnableWarTap(const engine::LiveSet<game::WarButton>& buttons);

}  // namespace app
