/*
 * Describes the pointer panel and the glow sweep to the class registry, field by field, with one
 * operation each.
 */
#include "game/tutorial/TutorialClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "game/tutorial/GlowLine.h"
#include "game/tutorial/PointerPanel.h"

namespace game {

// The followed target and the glow's renderers and material copy are run-time state, not content.
void RegisterTutorialClasses(engine::ClassRegistry& r) {
  // PointerPopDown is static, so a lambda adapts it; the panel it receives is ignored and the
  // current instance is the one hidden.
  r.Register<PointerPanel>("PointerPanel")
      .Base<GameUIPanel>()
      .Field("player", &PointerPanel::player)
      .Field("pointerArea", &PointerPanel::pointerArea)
      .Field("pointer", &PointerPanel::pointer)
      .Field("PointerGraphics", &PointerPanel::PointerGraphics)
      .Field("limitDistance", &PointerPanel::limitDistance)
      .Field("offset", &PointerPanel::offset)
      .Operation("PointerPopDown", [](PointerPanel&) { PointerPanel::PointerPopDown(); });
  // Glow can be run by name, which starts a sweep without the Space key.
  r.Register<GlowLine>("GlowLine")
      .Base<engine::Component>()
      .Field("IncludeChildren", &GlowLine::IncludeChildren)
      .Field("Duration", &GlowLine::Duration)
      .Operation("Glow", &GlowLine::Glow);
}

}  // namespace game
