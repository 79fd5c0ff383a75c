#pragma once
// A test fixture for soldiers: the items fixture with the damage table and soldier templates built
// in code as the content builds them (a root that never turns with the soldier, its behaviour and
// its flash; a turning model with the fight controller and its clip callbacks; a health bar),
// a floating-number template and a curved bullet template.
//
// The controller's clips: Idle and Walk loop; Die (the third state) lasts kDieSeconds; Attack lasts
// kAttackSeconds with its hit at kHitAt and its end at the end; FightIdle waits for the "Attack"
// trigger; Victory loops; Wave returns to Idle.

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/army/Bullet_Curved.h"
#include "game/army/DamageData.h"
#include "game/army/DamagePopup.h"
#include "game/army/HPBar.h"
#include "game/army/Soldier.h"
#include "game/army/SoldierAnimCallback.h"
#include "game/army/SoldierBehaviour.h"
#include "game/army/SoldierBehaviour_Ranged.h"
#include "game/army/SoldierFlash.h"
#include "support/ItemsFixture.h"

namespace testsupport {

class ArmyFixture : public ItemsFixture {
 protected:
  static constexpr float kDieSeconds = 1.2f;
  static constexpr float kAttackSeconds = 0.6f;
  static constexpr float kHitAt = 0.3f;
  static constexpr float kBarHeight = 2.2f;   // the bar's height, and so the numbers'
  static constexpr float kFlashSeconds = 0.3f;

  // What a soldier template is made of.
  struct Kind {
    std::string name = "Swordsman";
    int health = 100;
    int damage = 10;
    float moveSpeed = 3.f;
    float range = 1.5f;
    float attackRate = 0.4f;
    bool ranged = false;
    bool popups = true;
  };

  ArmyFixture() {
    damage.RawData = {
        {game::DamageType::Normal, {1.f, 1.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}, 0.5f, {1.f, 1.f}},
        {game::DamageType::Heal, {0.2f, 1.f, 0.3f, 1.f}, {0.3f, 1.f, 0.4f, 1.f}, 0.6f, {1.f, 1.f}},
        {game::DamageType::PlayerHit, {1.f, 0.2f, 0.2f, 1.f}, {1.f, 0.3f, 0.3f, 1.f}, 0.5f, {1.f, 1.f}},
    };
    damage.Load();
  }

  // The fight controller of a soldier's model, as described at the top.
  static void AddController(engine::Object& model) {
    using engine::AnimatorConditionMode;
    using engine::AnimatorParameterType;
    auto& anim = model.AddComponent<engine::AnimationController>();
    anim.parameters = {{"State", AnimatorParameterType::Int},
                       {"Attack", AnimatorParameterType::Trigger},
                       {"Offset", AnimatorParameterType::Float},
                       {"VictoryLoop", AnimatorParameterType::Bool}};
    const auto state = [](std::string name, float length, bool loop) {
      engine::AnimatorState s;
      s.name = std::move(name);
      s.length = length;
      s.loop = loop;
      return s;
    };
    const auto when = [](std::string to, std::vector<engine::AnimatorCondition> conditions) {
      engine::AnimatorTransition t;
      t.to = std::move(to);
      t.conditions = std::move(conditions);
      return t;
    };
    const engine::AnimatorCondition idle{AnimatorConditionMode::Equals, "State", 0.f};
    const engine::AnimatorCondition walk{AnimatorConditionMode::Equals, "State", 1.f};
    const engine::AnimatorCondition fight{AnimatorConditionMode::Equals, "State", 2.f};
    const engine::AnimatorCondition trigger{AnimatorConditionMode::If, "Attack", 0.f};

    engine::AnimatorState idleState = state("Idle", 1.f, true);
    idleState.transitions = {when("Walk", {walk}), when("Attack", {fight})};
    engine::AnimatorState walkState = state("Walk", 0.5f, true);
    walkState.transitions = {when("Idle", {idle}), when("Attack", {fight})};
    engine::AnimatorState attack = state("Attack", kAttackSeconds, false);
    attack.events = {{kHitAt, "Hit", nullptr}, {kAttackSeconds, "End", nullptr}};
    engine::AnimatorTransition done;
    done.to = "FightIdle";
    done.hasExitTime = true;
    done.exitTime = 1.f;
    attack.transitions = {done};
    engine::AnimatorState wait = state("FightIdle", 0.5f, true);
    wait.transitions = {when("Attack", {trigger, fight}), when("Idle", {idle}), when("Walk", {walk})};
    engine::AnimatorState wave = state("Wave", 1.f, false);
    engine::AnimatorTransition back = done;
    back.to = "Idle";
    wave.transitions = {back};
    engine::AnimatorLayer base;
    base.name = "Base";
    base.states = {idleState, walkState, state("Die", kDieSeconds, false), attack, wait,
                   state("Victory", 1.f, true), wave};
    anim.layers = {base};
  }

  game::DamagePopup& PopupTemplate() {
    if (popup_) return *popup_;
    engine::Object& o = templates->CreateObject("DamagePopup");
    auto& text = o.AddComponent<engine::TextMesh>();
    auto& clip = o.AddComponent<engine::Animation>();
    clip.AddClip("Pop", 0.8f, {{0.8f, "Deactive", nullptr}});
    auto& p = o.AddComponent<game::DamagePopup>();
    p.num_txt = &text;
    p.duration = 0.4f;
    p.angle = 0.f;
    p.data = &damage;
    p.anim = &clip;
    p.initialPoolSize = 4;
    popup_ = &p;
    return p;
  }

  // A curved bullet flying 1 second along a straight progress curve.
  game::Bullet_Curved& BulletTemplate() {
    if (bullet_) return *bullet_;
    engine::Object& o = templates->CreateObject("Arrow");
    auto& b = o.AddComponent<game::Bullet_Curved>();
    b.DropCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    b.CurveAmount = 1.f;
    bullet_ = &b;
    return b;
  }

  game::Soldier& MakeSoldierTemplate(const Kind& kind) {
    engine::Object& root = templates->CreateObject(kind.name);
    engine::Object& model = templates->CreateObject("Model", &root);
    AddController(model);
    model.AddComponent<game::SoldierAnimCallback>();
    engine::Object& body = templates->CreateObject("Body", &model);
    body.AddComponent<engine::MeshRenderer>();

    engine::Object& barObject = templates->CreateObject("HPBar", &root);
    barObject.transform().SetLocalPosition({0.f, kBarHeight, 0.f});
    engine::Object& fillObject = templates->CreateObject("Fill", &barObject);
    auto& fill = fillObject.AddComponent<engine::SpriteRenderer>();
    barObject.AddComponent<engine::Animation>().AddClip("Flash", 0.2f);
    auto& bar = barObject.AddComponent<game::HPBar>();
    bar.FillBar = &fill;
    barObject.SetActive(false);

    auto& soldier = root.AddComponent<game::Soldier>();
    soldier.basemaxHealth = kind.health;
    soldier.baseDamage = kind.damage;
    soldier.hpBar = &bar;
    soldier.dmgData = &damage;
    if (kind.popups) soldier.dmgPopup = &PopupTemplate();
    soldier.initialPoolSize = 2;
    game::SoldierBehaviour* behaviour = nullptr;
    if (kind.ranged) {
      auto& ranged = root.AddComponent<game::SoldierBehaviour_Ranged>();
      ranged.bulletTemplate = &BulletTemplate();
      ranged.muzzlePoint = {0.f, 1.f, 0.f};
      behaviour = &ranged;
    } else {
      behaviour = &root.AddComponent<game::SoldierBehaviour>();
    }
    behaviour->graphic = &model;
    behaviour->moveSpeed = kind.moveSpeed;
    behaviour->range = kind.range;
    behaviour->AttackRate = kind.attackRate;
    auto& flash = root.AddComponent<game::SoldierFlash>();
    flash.mesh = &model;
    flash.Flashcurve = engine::AnimationCurve(
        {{0.f, 0.f, 0.f, 0.f}, {0.1f, 1.f, 0.f, 0.f}, {kFlashSeconds, 0.f, 0.f, 0.f}});
    return soldier;
  }

  // A soldier from the template at position, its model facing +z (or face).
  game::Soldier& Spawn(game::Soldier& original, engine::Vec3 at, engine::Quat face = engine::kIdentity) {
    game::Soldier* s = original.Create(at, face, 0, 0);
    EXPECT_NE(s, nullptr);
    return *s;
  }

  game::DamageData& damage = CreateAsset<game::DamageData>(game::DamageData::kPath);

 private:
  game::DamagePopup* popup_ = nullptr;
  game::Bullet_Curved* bullet_ = nullptr;
};

}  // namespace testsupport
