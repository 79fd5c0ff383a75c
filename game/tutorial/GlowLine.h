#pragma once
// A highlight sweep: a glow texture slides diagonally once across the object's screen rectangle.

#include <memory>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class GlowLine : public engine::Component {
 public:
  static constexpr const char* kMaterialPath = "GlowLine";
  static constexpr const char* kScreenBound = "_ScreenBound";  // left, right, bottom, top (viewport)
  static constexpr const char* kGlowTex = "_GlowTex";

  // Also glow the mesh renderers of the children.
  bool IncludeChildren = false;
  float Duration = 1.f;  // seconds of one sweep [Limits: > 0]

  // Found when the component is created.
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;

  // The private copy of the "GlowLine" material, drawn over the renderers while enabled; nullptr
  // when the game has no such material.
  engine::Material* Glowmat() const { return glowmat_.get(); }

  // Starts one sweep; sweeps started while one runs run alongside it. The Space key starts one too.
  void Glow();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Sequence Sweep();
  engine::Vec4 ScreenBound(const engine::MeshBounds& bounds) const;

  std::unique_ptr<engine::Material> glowmat_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
