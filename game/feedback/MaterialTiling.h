#pragma once
// Scrolls the main texture of its renderer's own material at a fixed speed.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

class MaterialTiling : public engine::Component {
 public:
  static constexpr const char* kTexture = "_MainTex";

  engine::Vec2 Speed{0.f};  // texture offset units per second
  // The renderer on this object and its own material, found when the component is created.
  engine::Ref<engine::Renderer> Rndrer;
  engine::Ref<engine::Material> TargetMat;
  // The offset so far; grows without wrapping.
  engine::Vec2 Current{0.f};

 protected:
  void Awake() override;
  void Update() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
