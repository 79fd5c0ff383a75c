#pragma once
// The panel that presents a newly forged gear piece: a display soldier of the piece's kind stands
// on a stage in front of the camera with its health and damage, plays its victory, and at the
// victory's upgrade frame puts the new piece on while the bonuses appear beside the numbers.
//
// Recipe: SetGear(piece) before the library forges it (so the numbers leave the piece out), then
// ShowPanel(); the opening clip calls Animate, the display soldier's clip calls ShowUpgrade through
// its SoldierAnimCallback, and the close button plays the closing clip, which ends with HidePanel.

#include <map>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/army/SoldierGSCData.h"
#include "game/ui/GameUIPanelSingletone.h"

namespace engine {
class Animation;
class Object;
class Text;
}  // namespace engine

namespace game {

class Soldier;
class SoldierData;
class SoldierGear;
struct SoldierGearData;

class GearShowCase : public GameUIPanelSingletone<GearShowCase> {
 public:
  static constexpr const char* kOpenClip = "GearShowCase_Open";
  static constexpr const char* kCloseClip = "GearShowCase_Close";

  std::vector<SoldierGSCData> datas;  // one per kind that wears gear
  engine::Ref<engine::Text> HP_txt;
  engine::Ref<engine::Text> HPBonus_txt;
  engine::Ref<engine::Text> Dmg_txt;
  engine::Ref<engine::Text> DmgBonus_txt;
  engine::Ref<engine::Object> stage;  // the display soldiers' stand, shown with the panel

  std::map<const SoldierData*, engine::Ref<Soldier>> soldiers;  // built from datas
  engine::Ref<SoldierGear> gear;           // the piece presented
  engine::Ref<engine::Animation> anim;     // the panel's clips
  const SoldierGearData* gear_data = nullptr;  // that piece on the display soldier

  // The display soldier of the presented piece's kind, or nullptr.
  Soldier* currentSoldier() const;

  void SetGear(SoldierGear& g);
  // The display soldier plays its victory (an event of the opening clip).
  void Animate();
  // The bonuses appear and the new piece goes on (the display soldier's upgrade frame).
  void ShowUpgrade();
  // Plays the closing clip (the close button).
  void Close();

  void Awake() override;

 protected:
  void OnShow() override;
  void OnHide() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
