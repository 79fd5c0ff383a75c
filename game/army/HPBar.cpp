#include "game/army/HPBar.h"

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void HPBar::Awake() {
  if (!anim) anim = object().GetComponent<engine::Animation>();
}

void HPBar::Activate(bool Active) { object().SetActive(Active); }

// The fill lives in the renderer's own properties, so that every bar keeps its own amount while all
// of them share one material.
void HPBar::SetValue(float Amount) {
  if (engine::SpriteRenderer* fill = FillBar.get()) fill->properties.SetFloat(kFill, Amount);
}

void HPBar::Flash() {
  if (engine::Animation* a = anim.get()) a->Play();
}

void HPBar::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<HPBar>("HPBar").Fields("FillBar", &HPBar::FillBar, "anim", &HPBar::anim);
}

}  // namespace game
