#include "game/feedback/AnimationPlayer.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace game {

bool AnimationPlayer::IsActive() const { return object().activeSelf(); }

void AnimationPlayer::Activate(bool Active) {
  if (Active) {
    object().SetActive(true);
    return;
  }
  if (Anim) Anim->Play(Prefix + kCloseSuffix);
}

void AnimationPlayer::Notif() {
  if (!IsActive() || !Anim || Anim->isPlaying()) return;
  Anim->Play(Prefix + kNotifSuffix);
}

void AnimationPlayer::Deactive() { object().SetActive(false); }

// A badge switched off and on again within the same moment (a parent toggled, a pooled copy
// recycled) keeps its state instead of popping open a second time.
void AnimationPlayer::OnEnable() {
  const float now = static_cast<float>(runtime().time().time());
  if (now - pretime < kReopenDelay || !Anim) return;
  Anim->Rewind();
  Anim->Play();
}

void AnimationPlayer::OnDisable() { pretime = static_cast<float>(runtime().time().time()); }

void AnimationPlayer::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<AnimationPlayer>("AnimationPlayer")
      .Fields("Prefix", &AnimationPlayer::Prefix, "Anim", &AnimationPlayer::Anim)
      .Operation("Activate", &AnimationPlayer::Activate)
      .Operation("Notif", &AnimationPlayer::Notif)
      .Operation("Deactive", &AnimationPlayer::Deactive);
}

}  // namespace game
