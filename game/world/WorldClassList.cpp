/*
 * Enters the world's component classes in the class registry with one call that takes them as a
 * list of types.
 */
#include "game/world/WorldClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "game/world/Animal.h"
#include "game/world/AnimalSpawner.h"
#include "game/world/Building.h"
#include "game/world/Cage.h"
#include "game/world/CapturedItem.h"
#include "game/world/DevLevelUp.h"
#include "game/world/DevReleaseCaptured.h"
#include "game/world/Minable.h"
#include "game/world/NPC.h"
#include "game/world/Pot.h"
#include "game/world/PotNotif.h"
#include "game/world/RepairSite.h"
#include "game/world/ToolUnlock.h"
#include "game/world/WorldAnchor.h"
#include "game/world/WorldImage.h"
#include "game/world/requirementTab.h"
#include "game/world/requirmentSlot.h"

namespace game {

void RegisterWorldClasses(engine::ClassRegistry& registry) {
  // CapturedItem stands ahead of ToolUnlock, which names it as its base when it registers. A new
  // class goes behind its base in this list, and its header has to be included above.
  engine::RegisterClasses<Minable, WorldImage, CapturedItem, ToolUnlock, Cage, NPC, Building, RepairSite,
                          DevReleaseCaptured, WorldAnchor, Animal, AnimalSpawner, DevLevelUp, requirmentSlot,
                          requirementTab, PotNotif, Pot>(registry);
}

}  // namespace game
