#pragma once
// A pooled floating counter in the world: shows a prefixed amount, can be bumped while shown, and
// leaves FadeDelay seconds after its last bump (0.4 s after it was created at the earliest).

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "game/framework/PooledBehaviour.h"

namespace game {

class TextPopup : public PooledBehaviour {
 public:
  static constexpr float kFadeStartDelay = 0.4f;  // seconds from creation to the first fade timer
  static constexpr const char* kBounceClip = "Bounce";
  static constexpr const char* kLeaveClip = "Go";

  engine::Ref<engine::TextMesh> Amount_txt;
  // Put before the number.
  std::string Prefix;
  // Prefix of the clip names: AnimPrefix + "Bounce", AnimPrefix + "Go".
  std::string AnimPrefix = "Score_";
  // The clip player on the popup, found when the pool first makes the copy.
  engine::Ref<engine::Animation> Anim;
  int Amount = 0;
  float FadeDelay = 0.f;  // seconds
  // Runs once, at the first fade; empty for none.
  std::function<void()> FadeCallBack;

  // Called on the template: a shown copy from its pool at Position (no parent, no rotation).
  TextPopup* Create(engine::Vec3 Position, int Amount, std::function<void()> FadeCallBack, float FadeDelay);
  // Adds to the amount, bounces and restarts the fade timer.
  void AddMoney(int AddAmount);
  // Hands the popup back to its pool (for an event at the end of the leaving clip).
  void Deactive();

  void ObjectInitiated() override;

 private:
  void StartFade();
  void Fade();
  void ShowAmount();

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
