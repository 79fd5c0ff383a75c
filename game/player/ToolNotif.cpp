/*
 * Fills the sign for a tool kind, plays its opening and schedules its closing; the pending close
 * doubles as the record that the sign is up.
 */
#include "game/player/ToolNotif.h"

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"

namespace game {

void ToolNotif::Awake() { anim = object().GetComponent<engine::Animation>(); }

// A pending close means the sign is up: it stays up without replaying its opening.
void ToolNotif::Open(DestrcutionType type, float closeDelay) {
  // A kind beyond the icons keeps the previous picture, while one beyond the hints clears the
  // text.
  const auto index = static_cast<std::size_t>(type);
  if (tool_icon && index < icons.size()) tool_icon->sprite = icons[index];
  if (hint_text) hint_text->text = index < hints.size() ? hints[index] : std::string();
  // Must be tested before the cancel below, which would make every call look like a first opening.
  if (!IsInvoking(kClose) && anim) anim->Play();
  CancelInvoke(kClose);
  Invoke(kClose, closeDelay, [this] { Close(); });
}

void ToolNotif::Close() {
  if (anim) anim->Play(kCloseClip);
}

void ToolNotif::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ToolNotif>("ToolNotif")
      .Fields("tool_icon", &ToolNotif::tool_icon, "icons", &ToolNotif::icons, "hint_text", &ToolNotif::hint_text,
              "hints", &ToolNotif::hints)
      .Operation("Close", &ToolNotif::Close);
}

}  // namespace game
