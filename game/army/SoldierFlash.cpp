/*
 * Draws a coloured overlay over the model and animates its opacity. Awake makes the material and
 * gathers the renderers, which OnEnable and OnDisable then use to add and remove the overlay.
 * Flash and SetColor both write to that one material, so each stops the running sequence first.
 */
#include "game/army/SoldierFlash.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

SoldierFlash::SoldierFlash() = default;
// Defined here, where Material is a complete type, as the unique_ptr in the header needs.
SoldierFlash::~SoldierFlash() = default;

// Without the game's material (a bare test world) the flash draws with a plain overlay.
void SoldierFlash::Awake() {
  if (const engine::Material* shared = engine::Material::Load(kMaterialPath)) {
    mat = shared->Copy();
  } else {
    mat = std::make_unique<engine::Material>();
    mat->shader = engine::ShaderKind::Overlay;
    mat->blend = engine::BlendMode::Alpha;
    mat->SetColor(kColor, engine::Vec4(1.f));
  }
  mat->SetFloat(kAlpha, 0.f);
  // Taken after SetFloat has made the entry; it holds only while mat and that entry stay in place.
  alpha_ = &mat->floats[kAlpha];
  startCol = mat->GetColor(kColor, engine::Vec4(1.f));
  duration = Flashcurve.length();
  if (engine::Object* model = mesh.get())
    for (engine::MeshRenderer* r : model->GetComponentsInChildren<engine::MeshRenderer>(true)) renderers_.emplace_back(r);
}

void SoldierFlash::Reset() {
  mat->SetColor(kColor, startCol);
  mat->SetFloat(kAlpha, 0.f);
}

void SoldierFlash::OnEnable() {
  Reset();
  for (const auto& r : renderers_)
    if (engine::MeshRenderer* renderer = r.get()) renderer->AddOverlay(*mat);
}

void SoldierFlash::OnDisable() {
  currentFlash_.Stop();
  Reset();
  for (const auto& r : renderers_)
    if (engine::MeshRenderer* renderer = r.get()) renderer->RemoveOverlay(*mat);
}

void SoldierFlash::Flash(engine::Vec4 col, float simulationSpeed, bool force) {
  if (currentFlash_.Running() && !force) return;
  StopSequence(currentFlash_);
  mat->SetColor(kColor, col);
  currentFlash_ = StartSequence(Run(simulationSpeed));
}

void SoldierFlash::SetColor(engine::Vec4 col, float alpha) {
  StopSequence(currentFlash_);
  mat->SetColor(kColor, col);
  mat->SetFloat(kAlpha, alpha);
}

engine::Sequence SoldierFlash::Run(float simulationSpeed) {
  engine::Runtime& rt = runtime();
  float t = 0.f;
  while (t < duration) {
    // At 0.02 s a frame, speed 2 and a duration of 0.1, t goes 0.04, 0.08, 0.1: the cap makes the
    // last write the curve's end value, which then stays. The speed must be above 0 or the loop
    // never ends by itself.
    t = std::min(t + rt.time().deltaTime() * simulationSpeed, duration);
    *alpha_ = Flashcurve.Evaluate(t);
    co_await engine::EndOfFrame{};
  }
}

void SoldierFlash::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SoldierFlash>("SoldierFlash")
      .Fields("mesh", &SoldierFlash::mesh, "Flashcurve", &SoldierFlash::Flashcurve);
}

}  // namespace game
