#pragma once
// The sound category that picks the audio source pool a sound plays in.

namespace game {

enum class ClipType { music = 0, sfx = 1 };

}  // namespace game
