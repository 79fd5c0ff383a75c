/*
 * Turns a press into two switch changes and plays the button's clips. Click does not touch the
 * animation: it writes the activator, whose change event comes back through Activate and starts
 * the go-down clip.
 */
#include "game/war/WarButton.h"

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/ScriptableBool.h"

namespace game {

void WarButton::Awake() {
  anim = object().GetComponent<engine::Animation>();
  if (ScriptableBool* a = activator.get())
    activation_ = a->ValueChangeEvent.Add([this](bool active) { Activate(active); });
  isActive = false;
}

void WarButton::Activate(bool active) {
  // A repeated value stops here, so a clip is not restarted; as isActive begins false, a first
  // change to false plays nothing.
  if (isActive == active) return;
  isActive = active;
  if (engine::Animation* a = anim.get()) a->Play(active ? kPopUpClip : kGoDownClip);
}

// The button goes down before the war's handlers run.
void WarButton::Click() {
  if (ScriptableBool* a = activator.get()) a->SetValue(false);
  if (ScriptableBool* mode = warMode.get()) mode->SetValue(true);
}

void WarButton::PlayPS() {
  if (engine::ParticleSystem* p = ps.get()) p->Play(true);
}

void WarButton::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<WarButton>("WarButton")
      .Fields("activator", &WarButton::activator, "warMode", &WarButton::warMode, "ps", &WarButton::ps)
      .Operation("Click", &WarButton::Click)
      .Operation("PlayPS", &WarButton::PlayPS)
      .Check([](const WarButton& b, engine::LoadContext& ctx) {
        // Click skips an absent switch silently, so its absence is reported at load instead.
        if (!b.warMode) ctx.Fail("warMode", "the war button needs the war switch");
      });
}

}  // namespace game
