#pragma once
// The screen-edge pointer: follows a world target's projected position, clamped into an area,
// turned to point the way, and shown only while the player is far from the target.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ScriptableTransform.h"
#include "game/ui/GameUIPanel.h"

namespace game {

class PointerPanel : public GameUIPanel {
 public:
  // The panel of the scene, set when it is created; empty while there is none.
  static inline engine::Ref<PointerPanel> instance;

  engine::Ref<ScriptableTransform> player;
  // The area the pointer stays in, centred on the panel; the pointer is its child.
  engine::Ref<engine::RectTransform> pointerArea;
  engine::Ref<engine::RectTransform> pointer;
  // The pointer's icon, a child of pointer, kept upright.
  engine::Ref<engine::RectTransform> PointerGraphics;
  // The pointer hides while the player is within x along world x and y along world z (world units).
  engine::Vec2 limitDistance{5.f, 5.f};
  // Added to the target's position for the distance test (world units).
  engine::Vec3 offset{0.f};

  // The followed target, or empty; whether the pointer follows it.
  engine::Ref<engine::Object> currentTransform;
  bool UpdatePoisition = false;

  // Show the pointer and follow target (replacing any earlier one). Nothing without a panel.
  static void PointerPopUp(engine::Transform* target);
  // Stop following and hide the pointer. Nothing without a panel.
  static void PointerPopDown();

  // Clamps an anchored position (canvas units) into the half-size of pointerArea on each axis.
  engine::Vec2 PositionClamper(engine::Vec2 position) const;

  // An overlay on the game view: it never counts as an open panel.
  bool IsPopup() const override { return true; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void OnShow() override {}
  void OnHide() override {}

 private:
  void Follow(engine::Vec3 target);

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
