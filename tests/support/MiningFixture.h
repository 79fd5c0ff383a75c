#pragma once
// A test fixture for harvesting: the items fixture (1/60 s frames, in-memory store, collision
// world, pickup templates) with builders for minables (a hit box on the "Destructable" layer, wear
// stages, a left-over and an optional countdown display) and for a character with a tool of every
// kind, the mining action on its model, the missing-tool sign and a joystick to touch.

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "game/framework/GameLayers.h"
#include "game/framework/ScriptableBool.h"
#include "game/framework/ScriptableInt.h"
#include "game/items/PickupItem_Item.h"
#include "game/player/CharacterMining.h"
#include "game/player/InputManager.h"
#include "game/player/InputProvider.h"
#include "game/player/PlayerToolManager.h"
#include "game/player/ToolKind.h"
#include "game/player/ToolNotif.h"
#include "game/world/Minable.h"
#include "support/ItemsFixture.h"

namespace testsupport {

// How MiningFixture::MakeMinable builds a minable.
struct MinableSetup {
  game::DestrcutionType tool = game::DestrcutionType::Chop;
  int maxHealth = 10;
  int dropCount = 5;
  int levels = 3;
  bool combined = false;
  bool timer = false;           // with a countdown display
  float respawnDuration = 5.f;  // seconds
};

class MiningFixture : public ItemsFixture {
 protected:
  using Kind = game::DestrcutionType;

  // The parts of a character made by MakeCharacter.
  struct Character {
    engine::Object* root = nullptr;
    engine::Object* model = nullptr;
    engine::Object* defaultTool = nullptr;
    std::map<Kind, engine::Object*> toolModels;
    engine::AnimationController* anim = nullptr;
    game::PlayerToolManager* tools = nullptr;
    game::CharacterMining* mining = nullptr;
    game::ToolNotif* sign = nullptr;

    bool Mining() const { return anim->GetBool(game::PlayerToolManager::kMineParameter); }
    // The tool model in the hand, if any.
    bool Shows(Kind kind) const { return toolModels.at(kind)->activeSelf(); }
  };

  MiningFixture() { joystick = &CreateObject("Joystick").AddComponent<game::InputManager>(); }
  ~MiningFixture() override { game::PlayerToolManager::Instance.Reset(); }

  // A minable at position facing +z whose pickups are thrown from the wood pickup template.
  game::Minable& MakeMinable(const std::string& name, engine::Vec3 position, MinableSetup setup = {}) {
    engine::Runtime::Batch batch(runtime);
    engine::Object& root = CreateObject(name);
    root.transform().SetPosition(position);
    auto& shake = root.AddComponent<engine::Animation>();
    shake.AddClip("Shake", 0.2f);
    shake.AddClip(game::Minable::kRespawnClip, 0.4f);
    shake.clip = "Shake";
    engine::Object& hitbox = runtime.CreateObject("Hitbox", &root);
    hitbox.SetLayer(game::kDestructableLayer);
    hitbox.AddComponent<engine::SphereCollider>().radius = 0.5f;
    auto& minable = root.AddComponent<game::Minable>();
    minable.MaxHealth = setup.maxHealth;
    minable.DropCount = setup.dropCount;
    minable.toolType = setup.tool;
    minable.combined = setup.combined;
    minable.respawnDuration = setup.respawnDuration;
    minable.dropRadius = 1.f;
    minable.targetDrop = &pickup;
    for (int i = 0; i < setup.levels; ++i)
      minable.graphicLevels.emplace_back(&runtime.CreateObject("Level" + std::to_string(i), &root));
    minable.leftOver = &runtime.CreateObject("LeftOver", &root);
    if (setup.timer) {
      engine::Object& display = runtime.CreateObject("Timer", &root);
      display.SetActive(false);
      auto& clip = display.AddComponent<engine::Animation>();
      clip.AddClip("Timer_Open", 0.3f);
      auto& fill = display.AddComponent<engine::Image>();
      fill.fillMethod = engine::ImageFillMethod::Horizontal;
      fill.fillAmount = 0.f;
      minable.timer_anim = &clip;
      minable.image_fill = &fill;
    }
    return minable;
  }

  // A character at position whose model faces `facing`, owning the tools whose flags are saved
  // (the axe always); every tool does `damage` per swing.
  Character& MakeCharacter(engine::Vec3 position, engine::Vec3 facing, const std::vector<Kind>& saved = {},
                           int damage = 2) {
    for (Kind kind : saved) prefs.SetBool(game::PlayerToolManager::SaveKey(kind), true);
    engine::Runtime::Batch batch(runtime);
    Character& c = character;
    c.root = &CreateObject("Character");
    c.root->transform().SetPosition(position);
    c.model = &runtime.CreateObject("Model", c.root);
    c.model->transform().SetForward(facing);
    c.anim = &c.model->AddComponent<engine::AnimationController>();
    c.anim->parameters = {{game::PlayerToolManager::kMineParameter, engine::AnimatorParameterType::Bool, 0.f}};
    c.defaultTool = &runtime.CreateObject("DefaultTool", c.model);
    c.tools = &c.root->AddComponent<game::PlayerToolManager>();
    c.tools->defaultTool = c.defaultTool;
    c.tools->isHolding = &holding;
    c.tools->anim = c.anim;
    for (Kind kind : game::kToolKinds) {
      engine::Object& model = runtime.CreateObject(std::string(game::ToolKindName(kind)), c.model);
      model.SetActive(false);
      c.toolModels[kind] = &model;
      game::ToolData data;
      data.Type = kind;
      data.ToolDmg.value = damage;
      data.ToolObject = &model;
      data.Trail = &model.AddComponent<engine::TrailRenderer>();
      c.tools->rawdata.push_back(data);
    }
    engine::Object& signObject = runtime.CreateObject("ToolSign", c.root);
    auto& open = signObject.AddComponent<engine::Animation>();
    open.AddClip("ToolNotif_Open", 0.25f);
    open.AddClip(game::ToolNotif::kCloseClip, 0.2f);
    open.clip = "ToolNotif_Open";
    c.sign = &signObject.AddComponent<game::ToolNotif>();
    c.sign->tool_icon = &signObject.AddComponent<engine::Image>();
    c.sign->icons = {"pickaxe", "axe", "sickle", "knife"};
    c.mining = &c.model->AddComponent<game::CharacterMining>();
    c.mining->input = &provider;
    c.mining->warMode = &warMode;
    c.mining->playerHolding = &holding;
    c.mining->destructableMask = engine::LayerMask::Of(game::kDestructableLayer);
    c.mining->toolNotif = c.sign;
    return c;
  }

  void Touch() { joystick->ReportTouch(true); }
  void Release() {
    engine::Physics::SyncTransforms();
    joystick->ReportTouch(false);
  }

  // Pickups thrown so far and still lying about (none is collected in these scenes).
  int PickupsOut() {
    int count = 0;
    runtime.activeScene().ForEachObject([&](engine::Object& o) {
      if (o.activeInHierarchy() && o.GetComponent<game::PickupItem_Item>()) ++count;
    });
    return count;
  }
  static std::vector<bool> Shown(const game::Minable& m) {
    std::vector<bool> shown;
    for (const auto& level : m.graphicLevels) shown.push_back(level->activeSelf());
    return shown;
  }

  game::ItemType& wood = MakeType("Wood");
  game::PickupItem_Item& pickup = MakePickupTemplate(wood, 0.3f);
  game::InputProvider& provider = CreateAsset<game::InputProvider>("player/InputProvider");
  game::ScriptableBool& warMode = CreateAsset<game::ScriptableBool>("framework/WarMode");
  game::ScriptableBool& holding = CreateAsset<game::ScriptableBool>("player/IsHolding");
  game::InputManager* joystick = nullptr;
  Character character;
};

}  // namespace testsupport
