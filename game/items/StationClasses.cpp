/*
 * Enters the station components and their requirement record into the class registry in one call.
 * Each entry ties a name string to a member pointer, so the string is the key and renaming the C++
 * member alone does not change it. InteractZone is entered before the two classes that name it as
 * their base.
 */
#include "game/items/StationClasses.h"

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/feedback/HyperAudioEvent.h"
#include "game/framework/ParticlePool.h"
#include "game/items/InteractZone.h"
#include "game/items/InteractZone_Tutorial.h"
#include "game/items/InteractZone_timed.h"
#include "game/items/Container.h"
#include "game/items/Inventory.h"
#include "game/items/ResourceCollector.h"
#include "game/items/UnlockResource.h"

namespace game {

// A collector's requirements, carrier and running delivery are run-time state set by its owner.
void RegisterStationClasses(engine::ClassRegistry& r) {
  // A plain record rather than a component, so it names no base.
  r.Register<UnlockResource>("UnlockResource").Field("type", &UnlockResource::type).Field("Count", &UnlockResource::Count);
  r.Register<InteractZone>("InteractZone")
      .Base<engine::Component>()
      .Field("col", &InteractZone::col)
      .Field("MainPs", &InteractZone::MainPs)
      .Field("EnterPs", &InteractZone::EnterPs)
      .Field("vibrate", &InteractZone::vibrate)
      .Field("TriggerEnter", &InteractZone::TriggerEnter)
      .Field("TriggerStay", &InteractZone::TriggerStay)
      .Field("TriggerExit", &InteractZone::TriggerExit)
      .Operation("Activate", &InteractZone::Activate)
      .Operation("ActivatePs", &InteractZone::ActivatePs);
  // Adds no fields or operations of its own; the entry only records the class and its base.
  r.Register<InteractZone_Tutorial>("InteractZone_Tutorial").Base<InteractZone>();
  // The key OnTimerFinish_cathcer repeats the member's exact spelling; altering the string alone
  // would change the key.
  r.Register<InteractZone_timed>("InteractZone_timed")
      .Base<InteractZone>()
      .Field("timerAnim", &InteractZone_timed::timerAnim)
      .Field("OnTimerFinish", &InteractZone_timed::OnTimerFinish)
      .Field("OnTimerFinish_cathcer", &InteractZone_timed::OnTimerFinish_cathcer)
      .Field("OpenDuration", &InteractZone_timed::OpenDuration)
      .Field("FillBar", &InteractZone_timed::FillBar)
      .Operation("ForceReady", &InteractZone_timed::ForceReady);
  // BuyCallBack is left out too, because Initiate overwrites it on every call. Of the two bases
  // only engine::Component is named, not the IItemContainer interface.
  r.Register<ResourceCollector>("ResourceCollector")
      .Base<engine::Component>()
      .Field("cashSpawnRate", &ResourceCollector::cashSpawnRate)
      .Field("collectRadius", &ResourceCollector::collectRadius)
      .Field("collectPoint", &ResourceCollector::collectPoint)
      .Field("cashDrop_sfx", &ResourceCollector::cashDrop_sfx)
      .Field("dropPS", &ResourceCollector::dropPS)
      .Field("vpcCurve", &ResourceCollector::vpcCurve)
      .Field("customInventory", &ResourceCollector::customInventory);
}

}  // namespace game
