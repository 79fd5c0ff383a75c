/*
 * Builds one character, with its motor, controller, animation states and health bar, before each
 * test body starts. The constructor wires the parts to each other by raw pointer and keeps
 * pointers to the object, the bar and the health, through which tests act and check. The bar
 * helpers read the bar's own object and renderer, so they show what the health has passed on to
 * it.
 */
#pragma once
// A test fixture for the character's health: the army fixture with a character built in code as
// its template builds it (a controller on the joystick, a health bar with a flash clip, the damage
// popups, a controller with the "Death" state and the "Respawn" trigger), standing at kStart.

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationController.h"
#include "engine/render/SpriteRenderer.h"
#include "game/army/HPBar.h"
#include "game/framework/ScriptableTransform.h"
#include "game/player/CharacterMotor.h"
#include "game/player/InputProvider.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "support/ArmyFixture.h"

namespace testsupport {

class PlayerHealthFixture : public ArmyFixture {
 protected:
  static constexpr engine::Vec3 kStart{2.f, 0.f, -7.f};
  static constexpr float kPlayerBarHeight = 2.4f;

  PlayerHealthFixture() {
    // Held to the end of the constructor so that components are enabled only once their fields and
    // links are set.
    engine::Runtime::Batch batch(runtime);
    character = &CreateObject("Player");
    character->transform().SetPosition(kStart);
    auto& motor = character->AddComponent<game::CharacterMotor>();
    motor.footdatas = {{game::FootingState::Air, 1.f, "", 2, false, 0.f, {}, {}, {}}};
    auto& controller = character->AddComponent<game::PlayerController>();
    controller.inputProvider = &provider;
    controller.playerTransform = &published;

    auto& anim = character->AddComponent<engine::AnimationController>();
    anim.parameters = {{"Respawn", engine::AnimatorParameterType::Trigger}};
    engine::AnimatorState idle, death;
    idle.name = "Idle";
    idle.loop = true;
    death.name = game::PlayerHealth::kDeathState;
    engine::AnimatorTransition wake;
    wake.to = "Idle";
    wake.conditions = {{engine::AnimatorConditionMode::If, game::PlayerHealth::kRespawnTrigger, 0.f}};
    // Copied by value, so wake must be complete here, as death must be before it joins the layer.
    // Death leaves for Idle only through the respawn trigger, whose name has to match the
    // parameter declared above.
    death.transitions = {wake};
    engine::AnimatorLayer base;
    base.name = "Base";
    base.states = {idle, death};
    anim.layers = {base};

    engine::Object& barObject = runtime.CreateObject("HPBar", character);
    // Relative to the character: with kStart at (2, 0, -7) the bar begins at (2, 2.4, -7) in the
    // world.
    barObject.transform().SetLocalPosition({0.f, kPlayerBarHeight, 0.f});
    auto& fill = barObject.AddComponent<engine::SpriteRenderer>();
    barObject.AddComponent<engine::Animation>().AddClip("Flash", 0.2f);
    bar = &barObject.AddComponent<game::HPBar>();
    bar->FillBar = &fill;

    health = &character->AddComponent<game::PlayerHealth>();
    health->MaxHP = 100.f;
    health->hpregen = 10.f;
    health->regenDelay = 3.f;
    health->bar = bar;
    health->dmg_popup = &PopupTemplate();
    health->anim = &anim;
  }

  bool BarShown() const { return bar->object().activeSelf(); }
  float BarFill() const { return bar->FillBar->properties.GetFloat(game::HPBar::kFill); }

  // These initializers run before the constructor body, which takes the addresses of both assets.
  game::InputProvider& provider = CreateAsset<game::InputProvider>("player/InputProvider");
  game::ScriptableTransform& published = CreateAsset<game::ScriptableTransform>("framework/PlayerPosition");
  engine::Object* character = nullptr;
  game::HPBar* bar = nullptr;
  game::PlayerHealth* health = nullptr;
};

}  // namespace testsupport
