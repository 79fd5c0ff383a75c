/*
 * Registers the pointer panel and the glow sweep by handing both types to the registry's list
 * helper.
 */
#include "game/tutorial/TutorialClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "game/tutorial/GlowLine.h"
#include "game/tutorial/PointerPanel.h"

namespace game {

void RegisterTutorialClasses(engine::ClassRegistry& registry) {
  engine::RegisterClasses<PointerPanel, GlowLine>(registry);
}

}  // namespace game
