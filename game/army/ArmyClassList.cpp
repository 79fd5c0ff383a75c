/*
 * Hands the army's component and data classes to the engine's class registry in one call, so that
 * content can name them. RegisterGameClasses calls it after the framework, item, player and world
 * classes and just before the war classes. Nothing here keeps state; the registry passed in
 * receives all the work.
 */
#include "game/army/ArmyClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "game/army/BattleSandbox.h"
#include "game/army/Bullet.h"
#include "game/army/Bullet_Curved.h"
#include "game/army/DamageData.h"
#include "game/army/DamagePopup.h"
#include "game/army/DamageStruct.h"
#include "game/army/DevCollectGear.h"
#include "game/army/DevRanks.h"
#include "game/army/EnemySquad.h"
#include "game/army/Forge.h"
#include "game/army/GearLibrary.h"
#include "game/army/GearShowCase.h"
#include "game/army/HPBar.h"
#include "game/army/ItemDrop.h"
#include "game/army/PickupItem_Scroll.h"
#include "game/army/PlayerSquad.h"
#include "game/army/RankIconData.h"
#include "game/army/RankPoint.h"
#include "game/army/RankUpgrade.h"
#include "game/army/Soldier.h"
#include "game/army/SoldierAnimCallback.h"
#include "game/army/SoldierBehaviour.h"
#include "game/army/SoldierBehaviour_Ranged.h"
#include "game/army/SoldierData.h"
#include "game/army/SoldierFlash.h"
#include "game/army/SoldierGSCData.h"
#include "game/army/SoldierGear.h"
#include "game/army/SoldierGearData.h"
#include "game/army/SoldierGearManager.h"
#include "game/army/SoldierPoint.h"
#include "game/army/SoldierRank.h"
#include "game/army/SoldierRank_ItemBased.h"
#include "game/army/SoldierRank_LvlBased.h"
#include "game/army/SoliderData_Enemy.h"
#include "game/army/Squad.h"

namespace game {

void RegisterArmyClasses(engine::ClassRegistry& registry) {
  // The list keeps a base ahead of the class that derives from it: Bullet_Curved names Bullet as
  // its base, so Bullet stands earlier. Bullet's own base, PooledBehaviour, is not in this list
  // and has to be registered before this call. A new class goes in after its base.
  engine::RegisterClasses<DamageStruct, DamageData, HPBar, DamagePopup, SoldierGearData, SoldierGearManager, Soldier,
                          SoldierBehaviour, SoldierBehaviour_Ranged, SoldierAnimCallback, SoldierFlash, Bullet,
                          Bullet_Curved, SoldierData, SoliderData_Enemy, SoldierGear, GearLibrary, SoldierGSCData,
                          GearShowCase, Forge, BattleSandbox, DevCollectGear, RankPoint, RankIconData, SoldierRank,
                          SoldierRank_ItemBased, SoldierRank_LvlBased, RankUpgrade, DevRanks, Squad, PlayerSquad,
                          SoldierPoint, EnemySquad, PickupItem_Scroll, ItemDrop>(registry);
}

}  // namespace game
