/*
 * Create takes a copy from the pool, fills it in and plays its default clip. After kFadeStartDelay
 * a first timer calls StartFade, which sets the second timer, the one that leads to Fade. Fade
 * runs the callback and plays the leaving clip.
 */
#include "game/ui/TextPopup.h"

#include <utility>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"

namespace game {

void TextPopup::ObjectInitiated() { Anim.Reset(object().GetComponent<engine::Animation>()); }

TextPopup* TextPopup::Create(engine::Vec3 Position, int amount, std::function<void()> fadeCallBack, float fadeDelay) {
  TextPopup* popup = Get<TextPopup>(nullptr, Position, engine::kIdentity, true);
  if (!popup) return nullptr;
  popup->Amount = amount;
  // The copy may still hold values from an earlier use, so amount, prefix, delay and callback are
  // all set again here.
  popup->Prefix = Prefix;
  popup->ShowAmount();
  if (popup->Anim) {
    popup->Anim->Rewind();
    popup->Anim->Play();
  }
  popup->FadeDelay = fadeDelay;
  popup->FadeCallBack = std::move(fadeCallBack);
  popup->Invoke("StartFade", kFadeStartDelay, [popup] { popup->StartFade(); });
  return popup;
}

void TextPopup::AddMoney(int AddAmount) {
  if (Anim) {
    Anim->Rewind();
    Anim->Play(AnimPrefix + kBounceClip);
  }
  StartFade();
  Amount += AddAmount;
  ShowAmount();
}

void TextPopup::Deactive() { object().SetActive(false); }

void TextPopup::StartFade() {
  // Dropping the pending timer is what lets a bump postpone the fade: with FadeDelay 1, a bump 0.5
  // s into the wait moves the fade to 1.5 s.
  CancelInvoke("Fade");
  Invoke("Fade", FadeDelay, [this] { Fade(); });
}

// The callback is taken out before it runs, so it runs once even if the popup is bumped and fades again.
void TextPopup::Fade() {
  if (FadeCallBack) {
    std::function<void()> callBack = std::exchange(FadeCallBack, nullptr);
    callBack();
  }
  if (Anim) Anim->Play(AnimPrefix + kLeaveClip);
}

void TextPopup::ShowAmount() {
  if (Amount_txt) Amount_txt->text = Prefix + std::to_string(Amount);
}

void TextPopup::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<TextPopup>("TextPopup")
      .Base<PooledBehaviour>()
      .Fields("Amount_txt", &TextPopup::Amount_txt, "Prefix", &TextPopup::Prefix, "AnimPrefix", &TextPopup::AnimPrefix)
      .Operation("AddMoney", &TextPopup::AddMoney)
      .Operation("Deactive", &TextPopup::Deactive);
}

}  // namespace game
