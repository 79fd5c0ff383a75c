#pragma once
// A test fixture for game components: a runtime stepped at 1/60 s, an in-memory preference store and
// an asset registry, both installed as Current for the test and put back afterwards.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceStore.h"
#include "game/framework/LevelLoad.h"

namespace testsupport {

class FrameworkFixture : public ::testing::Test {
 protected:
  static constexpr float kFrameTime = 1.f / 60.f;  // seconds per stepped frame

  FrameworkFixture() { game::LevelLoad::ResetClassState(); }
  ~FrameworkFixture() override { game::LevelLoad::ResetClassState(); }

  void Frame() { runtime.Tick(kFrameTime); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Steps whole frames until at least `seconds` of game time have passed.
  void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrameTime - 1e-3f))); }

  engine::Object& CreateObject(std::string name) { return runtime.CreateObject(std::move(name)); }
  // Adds a component to an active object; setup fills its fields before its creation call runs.
  template <class T, class Setup>
  T& AddComponent(engine::Object& object, Setup&& setup) {
    engine::Runtime::Batch batch(runtime);
    T& component = object.AddComponent<T>();
    std::forward<Setup>(setup)(component);
    return component;
  }
  template <class T>
  T& AddComponent(engine::Object& object) {
    return AddComponent<T>(object, [](T&) {});
  }
  // Destroys the object and runs the frame at whose end it goes.
  void DestroyNow(engine::Object& object) {
    runtime.Destroy(object);
    Frame();
  }

  template <class T>
  T& CreateAsset(std::string id) {
    return assets.Create<T>(std::move(id));
  }

 private:
  // Makes a store or registry Current for the fixture's life. Declared before the runtime, so that
  // components still reach the test's store and assets while the runtime tears them down.
  struct StoreInstall {
    explicit StoreInstall(engine::PreferenceStore& s) : previous(engine::PreferenceStore::Current()) {
      engine::PreferenceStore::SetCurrent(&s);
    }
    ~StoreInstall() { engine::PreferenceStore::SetCurrent(previous); }
    engine::PreferenceStore* previous;
  };
  struct AssetsInstall {
    explicit AssetsInstall(engine::AssetRegistry& a) : previous(engine::AssetRegistry::Current()) {
      engine::AssetRegistry::SetCurrent(&a);
    }
    ~AssetsInstall() { engine::AssetRegistry::SetCurrent(previous); }
    engine::AssetRegistry* previous;
  };

  std::unique_ptr<engine::PreferenceStore> ownedStore_ = engine::PreferenceStore::InMemory();
  StoreInstall storeInstall_{*ownedStore_};

 protected:
  engine::PreferenceStore& prefs = *ownedStore_;
  engine::AssetRegistry assets;

 private:
  AssetsInstall assetsInstall_{assets};

 protected:
  engine::Runtime runtime;
};

}  // namespace testsupport
