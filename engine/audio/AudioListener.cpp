/*
 * Answers which listener hears the game, from one process-wide list kept in the order listeners
 * were enabled. OnEnable appends to it, OnDisable removes from it, and Main() takes the last live
 * entry. Find() walks the scenes only when that list gives nothing.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Weak references, so that a runtime torn down without disable calls leaves nothing dangling.
std::vector<Ref<AudioListener>>& EnabledListeners() {
  static std::vector<Ref<AudioListener>> listeners;
  return listeners;
}

AudioListener* FirstIn(const Scene& scene) {
  AudioListener* found = nullptr;
  scene.ForEachObject([&](Object& o) {
    // The walk is not cut short here, so once a listener is found the remaining visits return at
    // once and the first match stands.
    if (found || !o.activeInHierarchy()) return;
    for (AudioListener* l : o.GetComponents<AudioListener>())
      if (l->enabled()) {
        found = l;
        return;
      }
  });
  return found;
}
}  // namespace

AudioListener* AudioListener::Main() {
  auto& listeners = EnabledListeners();
  // Dead references go first, so back() is a live listener whenever the list is not empty.
  std::erase_if(listeners, [](const Ref<AudioListener>& l) { return !l; });
  return listeners.empty() ? nullptr : listeners.back().get();
}

AudioListener* AudioListener::Find(Runtime& runtime) {
  if (AudioListener* main = Main()) return main;
  if (AudioListener* l = FirstIn(runtime.activeScene())) return l;
  return FirstIn(runtime.persistentScene());
}

ListenerPose AudioListener::pose() const { return {transform().position(), transform().rotation()}; }

void AudioListener::OnEnable() { EnabledListeners().emplace_back(this); }

void AudioListener::OnDisable() {
  // With A then B enabled, disabling B makes A the main listener again.
  std::erase_if(EnabledListeners(), [this](const Ref<AudioListener>& l) { return !l || l.get() == this; });
}

void AudioListener::RegisterClass(ClassRegistry& registry) { registry.Register<AudioListener>("AudioListener"); }

}  // namespace engine
