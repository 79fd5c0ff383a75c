#include "game/player/InputProvider.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace game {

namespace {

InputManager* FindIn(const engine::Scene& scene) {
  InputManager* found = nullptr;
  scene.ForEachObject([&](engine::Object& o) {
    if (found == nullptr) found = o.GetComponent<InputManager>();
  });
  return found;
}

}  // namespace

// The template lives in the template holder, which is no loaded scene, so it is never found as the
// manager. Without a template (a bare test scene) a manager with its default values is made, so
// that subscribers always have something to listen to.
InputManager* InputProvider::inputManager() {
  if (InputManager* cached = _cachedInputManager.get()) return cached;
  engine::Runtime* runtime = engine::Runtime::Current();
  if (runtime == nullptr) return nullptr;
  InputManager* manager = FindIn(runtime->activeScene());
  if (manager == nullptr) manager = FindIn(runtime->persistentScene());
  if (manager == nullptr) {
    engine::Object* object = nullptr;
    if (const InputManager* original = _managerTemplate.get()) {
      object = &engine::Instantiate(original->object());
    } else {
      object = &runtime->CreateObject("InputManager");
      object->AddComponent<InputManager>();
    }
    object->KeepAcrossLoads();
    manager = object->GetComponent<InputManager>();
  }
  _cachedInputManager = manager;
  return manager;
}

engine::Connection InputProvider::OnTouch(std::function<void(bool)> handler) {
  InputManager* manager = inputManager();
  return manager != nullptr ? manager->OnTouchEvent.Add(std::move(handler)) : engine::Connection();
}

engine::Connection InputProvider::OnDrag(std::function<void(engine::Vec3, float)> handler) {
  InputManager* manager = inputManager();
  return manager != nullptr ? manager->OnDragEvent.Add(std::move(handler)) : engine::Connection();
}

void InputProvider::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<InputProvider>("InputProvider").Field("_managerTemplate", &InputProvider::_managerTemplate);
}

}  // namespace game
