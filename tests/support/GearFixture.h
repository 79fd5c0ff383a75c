/*
 * Builds gear scenes from the bottom up: kinds and pieces are made as assets, pieces are hung on
 * soldier templates as hidden parts, and templates are copied into the showcase as display
 * soldiers. The builders share one wood type and one library, and hand back references and raw
 * pointers that own nothing. A test makes a kind before its pieces, and the pieces before the
 * template that wears them.
 */
#pragma once
// A test fixture for gear: the army fixture with wood and stone, a loaded gear library, soldier
// kinds and gear pieces under their resource paths, and an open forge (no cage) with its collector,
// its target display (three stars, an icon) and a gear showcase with one display soldier per kind.

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/Forge.h"
#include "game/army/GearLibrary.h"
#include "game/army/GearShowCase.h"
#include "game/army/SoldierData.h"
#include "game/army/SoldierGear.h"
#include "game/army/SoldierGearManager.h"
#include "game/feedback/AnimationPlayer.h"
#include "game/items/ResourceCollector.h"
#include "support/ArmyFixture.h"

namespace testsupport {

class GearFixture : public ArmyFixture {
 protected:
  // The library, though declared at the end of the class, is already bound here, since members are
  // initialised before the constructor body.
  GearFixture() { library.Load(); }
  // The showcase instance is static and would outlast this fixture; clearing it keeps the next
  // test from starting with this one's panel.
  ~GearFixture() override { game::GearShowCase::Instance.Reset(); }

  game::SoldierData& MakeKind(const std::string& name) {
    auto& kind = CreateAsset<game::SoldierData>(std::string(game::SoldierData::kPath) + "/" + name);
    kind.Name = name;
    // Only the exact name "Archer" gets the bow; any other, "archer" included, gets the sword.
    kind.Icon = name == "Archer" ? "bow" : "sword";
    kind.RequiredItem = &wood;
    return kind;
  }
  game::SoldierGear& MakeGear(game::SoldierData& kind, game::GearType type, std::vector<game::UnlockResource> needs,
                              int health = 0, int damageBonus = 0) {
    // The id joins kind and type, so the kind's Name has to be set by now, as MakeKind does.
    auto& gear = CreateAsset<game::SoldierGear>(std::string(game::SoldierGear::kPath) + "/" + kind.Name + "_" +
                                                game::GearTypeName(type));
    gear.type = type;
    gear.Resources = std::move(needs);
    gear.HealthBonus = health;
    gear.DamageBonus = damageBonus;
    gear.targetSoldier = &kind;
    return gear;
  }

  // A gear manager that can show each piece as one part of the given object.
  game::SoldierGearManager& AddGearManager(engine::Object& owner, const std::vector<game::SoldierGear*>& pieces) {
    auto& manager = owner.AddComponent<game::SoldierGearManager>();
    manager.library = &library;
    for (game::SoldierGear* piece : pieces) {
      // Created in the owner's own scene, which for a template need not be the active one.
      engine::Object& part = owner.scene().CreateObject(piece->Key(), &owner);
      part.SetActive(false);
      manager.datas.push_back({piece, {nullptr}, {&part}});
    }
    return manager;
  }

  // A soldier template of the kind that wears these pieces.
  game::Soldier& WearingTemplate(const std::string& name, const std::vector<game::SoldierGear*>& pieces) {
    game::Soldier& original = MakeSoldierTemplate({.name = name});
    original.gearManager = &AddGearManager(original.object(), pieces);
    return original;
  }

  struct ForgeParts {
    game::Forge* forge;
    game::ResourceCollector* collector;
    game::AnimationPlayer* popup;
    std::vector<engine::Image*> stars;
    engine::Image* icon;
  };
  ForgeParts MakeForge() {
    // Held until the function returns, so the components have their fields filled before their
    // creation calls run.
    engine::Runtime::Batch batch(runtime);
    engine::Object& root = CreateObject("Forge");
    engine::Object& station = runtime.CreateObject("Station", &root);
    station.AddComponent<engine::SphereCollider>().isTrigger = true;
    auto& collector = station.AddComponent<game::ResourceCollector>();
    engine::Object& display = runtime.CreateObject("Display", &root);
    auto& clips = display.AddComponent<engine::Animation>();
    clips.AddClip("Display", 0.2f);
    // The event sits at 0.2 s, the clip's full length, so it comes when the closing has played
    // out.
    clips.AddClip("Display_Close", 0.2f, {{0.2f, "Deactive", nullptr}});
    clips.AddClip("Display_notif", 0.2f);
    auto& popup = display.AddComponent<game::AnimationPlayer>();
    popup.Prefix = "Display";
    popup.Anim = &clips;
    ForgeParts parts{nullptr, &collector, &popup, {}, nullptr};
    for (int i = 0; i < 3; ++i)
      parts.stars.push_back(&runtime.CreateObject("Star" + std::to_string(i), &display).AddComponent<engine::Image>());
    parts.icon = &runtime.CreateObject("Icon", &display).AddComponent<engine::Image>();
    auto& forge = root.AddComponent<game::Forge>();
    forge.library = &library;
    forge.collector = &collector;
    forge.targetUIPopup = &popup;
    // Keeps the order of parts.stars, so star i of the forge is parts.stars[i].
    for (engine::Image* star : parts.stars) forge.stars.emplace_back(star);
    forge.character_icon = parts.icon;
    parts.forge = &forge;
    return parts;
  }

  struct ShowcaseParts {
    game::GearShowCase* panel;
    engine::Text* hp;
    engine::Text* hpBonus;
    engine::Text* dmg;
    engine::Text* dmgBonus;
  };
  // The showcase with a display soldier per (kind, template) pair.
  ShowcaseParts MakeShowcase(const std::vector<std::pair<game::SoldierData*, game::Soldier*>>& displays) {
    engine::Runtime::Batch batch(runtime);
    engine::Object& root = CreateObject("GearShowCase");
    engine::Object& content = runtime.CreateObject("Content", &root);
    // Hiding this child leaves the root active, which carries the panel and its clips.
    content.SetActive(false);
    const auto text = [&](const char* name) { return &runtime.CreateObject(name, &content).AddComponent<engine::Text>(); };
    ShowcaseParts parts{nullptr, text("HP"), text("HPBonus"), text("Dmg"), text("DmgBonus")};
    auto& clips = root.AddComponent<engine::Animation>();
    // Here too each event falls on the last instant of its clip, 0.3 s for opening and 0.2 s for
    // closing.
    clips.AddClip(game::GearShowCase::kOpenClip, 0.3f, {{0.3f, "Animate", nullptr}});
    clips.AddClip(game::GearShowCase::kCloseClip, 0.2f, {{0.2f, "HidePanel", nullptr}});
    auto& panel = root.AddComponent<game::GearShowCase>();
    panel.content = &content;
    panel.HP_txt = parts.hp;
    panel.HPBonus_txt = parts.hpBonus;
    panel.Dmg_txt = parts.dmg;
    panel.DmgBonus_txt = parts.dmgBonus;
    for (const auto& [kind, original] : displays) {
      // Each display is a copy under the root, so one template can serve several displays; a null
      // template is not allowed, as it is dereferenced here.
      engine::Object& shown = engine::InstantiateInto(runtime.activeScene(), original->object(), &root);
      panel.datas.push_back({kind, shown.GetComponent<game::Soldier>()});
    }
    parts.panel = &panel;
    return parts;
  }

  // These bind after the base fixture is built, which they need because its registry creates them.
  game::ItemType& wood = MakeType("Wood");
  game::ItemType& stone = MakeType("Stone");
  game::GearLibrary& library = CreateAsset<game::GearLibrary>("army/GearLibrary");
};

}  // namespace testsupport
