/*
 * Describes the captured items, the character, the building and the repair site to the class
 * registry in one function, giving each class its base, its fields and the operations that can be
 * called by name. CapturedItem comes first, and ToolUnlock and Cage build on it. The quoted names
 * are separate strings, so renaming a member in code leaves them as they were.
 */
#include "game/world/CaptureClasses.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationController.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/ParticlePool.h"
#include "game/items/InteractZone.h"
#include "game/items/ResourceCollector.h"
#include "game/world/Building.h"
#include "game/world/Cage.h"
#include "game/world/CapturedItem.h"
#include "game/world/DevReleaseCaptured.h"
#include "game/world/NPC.h"
#include "game/world/RepairSite.h"
#include "game/world/ToolUnlock.h"
#include "game/world/WorldAnchor.h"

namespace game {

// A captured item's state, its silhouette copy and a cage's arming are run-time state; a
// building's stand point is taken from its character when it is created.
void RegisterCaptureClasses(engine::ClassRegistry& r) {
  // Unlock is virtual, so calling this operation on a cage runs Cage::Unlock and with it the
  // building's handler.
  r.Register<CapturedItem>("CapturedItem")
      .Base<engine::Component>()
      .Field("zone", &CapturedItem::zone)
      .Field("renderers", &CapturedItem::renderers)
      .Field("maxAlpha", &CapturedItem::maxAlpha)
      .Field("focus", &CapturedItem::focus)
      .Field("glowCurve", &CapturedItem::glowCurve)
      .Field("deactivePS", &CapturedItem::deactivePS)
      .Field("notif", &CapturedItem::notif)
      .Field("activatePs", &CapturedItem::activatePs)
      .Field("anim", &CapturedItem::anim)
      .Operation("Activate", &CapturedItem::Activate)
      .Operation("Unlock", &CapturedItem::Unlock);
  r.Register<ToolUnlock>("ToolUnlock").Base<CapturedItem>().Field("type", &ToolUnlock::type);
  // No arming operation is added here: that overload of Activate takes a handler, which
  // Building::Awake supplies in code.
  r.Register<Cage>("Cage").Base<CapturedItem>();
  r.Register<NPC>("NPC")
      .Base<engine::Component>()
      .Field("graphic", &NPC::graphic)
      .Field("moveSpeed", &NPC::moveSpeed)
      .Field("rotationSpeed", &NPC::rotationSpeed)
      .Field("anim", &NPC::anim)
      .Operation("CageNPC", &NPC::CageNPC);
  // An empty buildingKey is never read or saved, so a building with a cage starts closed each
  // time. With targetCage empty, Awake opens the building at once, whatever the key holds.
  r.Register<Building>("Building")
      .Base<engine::Component>()
      .Field("buildingKey", &Building::buildingKey)
      .Field("content", &Building::content)
      .Field("targetNPC", &Building::targetNPC)
      .Field("targetCage", &Building::targetCage)
      .Operation("Focus", &Building::Focus);
  r.Register<RepairSite>("RepairSite")
      .Base<engine::Component>()
      .Field("collector", &RepairSite::collector)
      .Field("Resources", &RepairSite::Resources)
      .Field("station", &RepairSite::station)
      .Field("finishedLook", &RepairSite::finishedLook)
      .Field("finishPs", &RepairSite::finishPs);
  // It has no fields to set, just the one operation.
  r.Register<DevReleaseCaptured>("DevReleaseCaptured")
      .Base<engine::Component>()
      .Operation("ReleaseAll", &DevReleaseCaptured::ReleaseAll);
  r.Register<WorldAnchor>("WorldAnchor")
      .Base<engine::Component>()
      .Field("target", &WorldAnchor::target)
      .Field("offset", &WorldAnchor::offset);
}

}  // namespace game
