#pragma once
// Colour flashes over a soldier's whole model: a private copy of the flash material
// ("Materials/SoldierFlash", colour "_Col", opacity "_Alpha") drawn over every part while the
// soldier is on, its opacity following Flashcurve during a flash.
//
// A flash asked for while one runs is ignored unless forced (a heal replaces a hit flash); SetColor
// holds a colour (black on death) until the next flash.

#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class Material;
class MeshRenderer;
class Object;
}  // namespace engine

namespace game {

class SoldierFlash : public engine::Component {
 public:
  static constexpr const char* kMaterialPath = "Materials/SoldierFlash";
  static constexpr const char* kColor = "_Col";
  static constexpr const char* kAlpha = "_Alpha";

  engine::Ref<engine::Object> mesh;  // the model: each of its renderers, gear pieces included, flashes
  engine::AnimationCurve Flashcurve;  // seconds → opacity of the flash

  std::unique_ptr<engine::Material> mat;  // this soldier's own copy
  float duration = 0.f;                   // Flashcurve's length, seconds
  engine::Vec4 startCol{1.f};             // the material's "_Col" as loaded

  SoldierFlash();
  ~SoldierFlash() override;

  bool flashing() const { return currentFlash_.Running(); }
  // Flashes col, the curve running simulationSpeed times as fast; ignored while another flash runs
  // unless force.
  void Flash(engine::Vec4 col, float simulationSpeed, bool force);
  // Ends any flash and holds col at alpha.
  void SetColor(engine::Vec4 col, float alpha);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence Run(float simulationSpeed);
  void Reset();

  std::vector<engine::Ref<engine::MeshRenderer>> renderers_;
  float* alpha_ = nullptr;  // the material's "_Alpha", written every frame of a flash
  engine::SequenceHandle currentFlash_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
