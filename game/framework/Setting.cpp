/*
 * Keeps the two switches in step across the statics, the preference store and the icons. Awake
 * loads both from the store, and a press flips the static, writes it and redraws. The statics are
 * shared by all panels, while isOpen belongs to one.
 */
#include "game/framework/Setting.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/platform/PreferenceStore.h"

namespace game {

// Both switches are on until a settings panel has read the saved ones, as they are for a new player.
bool Setting::isVibrationOn = true;
bool Setting::isSoundOn = true;

namespace {

// A switch is on when its key is missing or holds exactly 1.
bool ReadSwitch(const char* key) {
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  return store ? store->GetInt(key, 1) == 1 : true;
}

void WriteSwitch(const char* key, bool on) {
  // Without a store the press still holds in the static, but nothing is saved.
  if (engine::PreferenceStore* store = engine::PreferenceStore::Current()) store->SetInt(key, on ? 1 : 0);
}

}  // namespace

void Setting::Awake() {
  // isOpen is a registered field, so content may have set it; the panel starts as closed whatever
  // was stored.
  isOpen = false;
  isVibrationOn = ReadSwitch(vibrationKey);
  isSoundOn = ReadSwitch(soundKey);
  ShowIcons();
}

void Setting::OnGearClick() {
  const bool wasOpen = isOpen;
  isOpen = !isOpen;
  // The clip follows the state before the flip: a closed panel has wasOpen false and plays
  // kOpenClip. Without an animation isOpen still flips.
  if (anim) anim->Play(wasOpen ? kCloseClip : kOpenClip);
}

void Setting::OnVibrateClick() {
  isVibrationOn = !isVibrationOn;
  WriteSwitch(vibrationKey, isVibrationOn);
  ShowIcons();
}

void Setting::OnSoundClick() {
  isSoundOn = !isSoundOn;
  WriteSwitch(soundKey, isSoundOn);
  ShowIcons();
}

void Setting::ShowIcons() {
  // Both icons are set from the statics, so this runs after a switch has changed.
  if (vibrationIcon) vibrationIcon->sprite = isVibrationOn ? vibrateOn : vibrateOff;
  if (soundIcon) soundIcon->sprite = isSoundOn ? soundOn : soundOff;
}

void Setting::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<Setting>("Setting")
      .Fields("vibrationIcon", &Setting::vibrationIcon, "soundIcon", &Setting::soundIcon, "vibrateOff",
              &Setting::vibrateOff, "vibrateOn", &Setting::vibrateOn, "soundOff", &Setting::soundOff, "soundOn",
              &Setting::soundOn, "anim", &Setting::anim, "isOpen", &Setting::isOpen)
      .Operation("OnGearClick", &Setting::OnGearClick)
      .Operation("OnVibrateClick", &Setting::OnVibrateClick)
      .Operation("OnSoundClick", &Setting::OnSoundClick);
}

}  // namespace game
