/*
 * Takes one item from Captured through Released to Unlocked and draws each phase on a silhouette
 * overlay. Start puts a private material copy on the renderers and closes the zone; Activate
 * undoes that, fading the copy out and opening the zone. BeginUnlock guards the step to Unlocked,
 * and Deactive runs the closing glow, which ends by switching the object off. Fade and Glow both
 * write the opacity of the same copy through SetAlpha, which does nothing when no copy was made.
 */
#include "game/world/CapturedItem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraFocusManager.h"
#include "game/framework/ParticlePool.h"
#include "game/items/InteractZone.h"

namespace game {

namespace {

constexpr engine::Vec4 kGlowColour{0.f, 248.f / 255.f, 1.f, 1.f};  // "#00F8FF"
constexpr float kFocusDuration = 2.f;   // seconds the camera stays on a released item
constexpr float kFocusAfterPanel = 0.2f;
constexpr float kFocusSpeed = 2.5f;
constexpr float kFocusZoom = 0.5f;
constexpr float kFocusZoomDuration = 2.f;

}  // namespace

// Defined here because the header only declares Material, and unique_ptr needs the full type to
// delete it.
CapturedItem::CapturedItem() = default;
CapturedItem::~CapturedItem() = default;

// An item released before its first frame (a guard beaten in the very first frames) stays released:
// the first frame only dresses a still captured item.
void CapturedItem::Start() {
  if (isUnlocked()) {
    state_ = CaptureState::Unlocked;
    object().SetActive(false);
    return;
  }
  // Going on for a released item would close the zone that Activate has already opened.
  if (state_ != CaptureState::Captured) return;
  if (notif) notif->SetActive(true);
  if (const engine::Material* silhouette = engine::Material::Load(kSilhouettePath)) {
    // Fade and glow write to this copy, so the loaded material keeps its own colour and opacity.
    mat = silhouette->Copy();
    for (const auto& r : renderers)
      if (r) r->AddOverlay(*mat);
  }
  SetAlpha(maxAlpha);
  if (zone) zone->Activate(false);
  // The clip player has no stop of its own: switched off, it holds still until release.
  if (activatePs) {
    activatePs->Stop(true);
    if (anim) anim->SetEnabled(false);
  }
}

void CapturedItem::OnEnable() { EnableEvent.Invoke(); }

void CapturedItem::OnDestroy() {
  // Without a copy no overlay was added, so there is nothing to take off.
  if (!mat) return;
  for (const auto& r : renderers)
    if (r) r->RemoveOverlay(*mat);
}

void CapturedItem::Activate() {
  // A second call stops here, so the fade and the camera move run once per item.
  if (isUnlocked() || state_ != CaptureState::Captured) return;
  state_ = CaptureState::Released;
  if (activatePs) {
    activatePs->Play(true);
    if (anim) {
      anim->SetEnabled(true);
      anim->Play();
    }
  }
  if (notif) notif->SetActive(false);
  if (zone) zone->Activate(true);
  StartSequence(Fade());
  if (focus) {
    CameraFocusManager::SetTemporaryFocus(transform(), {}, kFocusDuration, kFocusAfterPanel, engine::Vec3(0.f),
                                          kFocusSpeed);
    if (CameraController* rig = CameraController::Instance.get()) rig->SetZoomAmount(kFocusZoom, kFocusZoomDuration);
  }
}

void CapturedItem::Unlock() { UnlockEvent.Invoke(); }

bool CapturedItem::BeginUnlock() {
  // Only Unlocked is refused: an item still Captured may go straight to Unlocked, and Activate
  // then ignores it.
  if (state_ == CaptureState::Unlocked) return false;
  state_ = CaptureState::Unlocked;
  return true;
}

void CapturedItem::Deactive() { StartSequence(Glow()); }

engine::Sequence CapturedItem::Fade() {
  float elapsed = 0.f;
  while (elapsed < kFadeDuration) {
    elapsed = std::min(elapsed + runtime().time().deltaTime(), kFadeDuration);
    // With maxAlpha 0.8, 0.25 s into the fade gives 0.4; the clamped elapsed makes the last write
    // exactly 0.
    SetAlpha((1.f - elapsed / kFadeDuration) * maxAlpha);
    co_await engine::NextFrame{};
  }
}

engine::Sequence CapturedItem::Glow() {
  if (mat) mat->SetColor("_Col", kGlowColour);
  const float duration = glowCurve.length();
  float elapsed = 0.f;
  // A curve of length 0 skips the loop, and the item vanishes at once.
  while (elapsed < duration) {
    elapsed = std::min(elapsed + runtime().time().deltaTime(), duration);
    SetAlpha(glowCurve.Evaluate(elapsed));
    co_await engine::EndOfFrame{};
  }
  if (deactivePS) deactivePS->Play(transform().position());
  object().SetActive(false);
}

void CapturedItem::SetAlpha(float alpha) {
  if (mat) mat->SetFloat("_Alpha", alpha);
}

void CapturedItem::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<CapturedItem>("CapturedItem")
      .Fields("zone", &CapturedItem::zone, "renderers", &CapturedItem::renderers, "maxAlpha", &CapturedItem::maxAlpha,
              "focus", &CapturedItem::focus, "glowCurve", &CapturedItem::glowCurve, "deactivePS",
              &CapturedItem::deactivePS, "notif", &CapturedItem::notif, "activatePs", &CapturedItem::activatePs, "anim",
              &CapturedItem::anim)
      .Operation("Activate", &CapturedItem::Activate)
      .Operation("Unlock", &CapturedItem::Unlock);
}

}  // namespace game
