#pragma once
// Fades a sprite toward a high or a low alpha at a fixed speed.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class AlphaSetter : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> target;
  float SwitchSpeed = 1.f;  // alpha units per second
  float MaxAlpha = 1.f;
  float MinAlpha = 0.f;
  float TargetAlpha = 0.f;
  float CurrentAlpha = 0.f;
  // The sprite's colour on the first frame; its alpha is replaced by CurrentAlpha.
  engine::Vec4 BaseColor{1.f};

  // Fades toward MaxAlpha when Active, else toward MinAlpha (bound in the scene).
  void Activate(bool Active);

 protected:
  void Start() override;
  void Update() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
