#pragma once
// Flies interface collectibles from a world point to an interface point: on its first frame it
// records the canvas it sits on (its centre and scale in screen pixels) and the main camera.

#include <functional>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace game {

class Collectible;

class UICollectibleHelper : public engine::Component {
 public:
  static inline engine::Vec3 canvasPos{0.f};   // the canvas centre on the screen, pixels
  static inline engine::Vec3 canvasSize{1.f};  // pixels per canvas unit
  static inline engine::Ref<engine::Camera> cam;
  static inline engine::Vec2 canvasRect{0.f};  // the canvas's width and height, canvas units
  static inline engine::Ref<engine::Object> _transform;

  // A copy of uiItem on the canvas flying from where the camera sees worldPos to the interface
  // point targetpos (screen pixels, such as a slot's CollectPos); see Collectible::Create.
  static Collectible* CollectUIItem(Collectible& uiItem, engine::Vec3 worldPos, engine::Vec3 targetpos, int amount,
                                    std::function<void(int)> callBack, float startDelay, float delay);
  // A world point seen by the camera, in canvas units from the canvas centre (z: the viewport depth).
  static engine::Vec3 ProjectOnScreen(engine::Vec3 p);
  // A screen point (pixels) in canvas units from the canvas centre, z 0.
  static engine::Vec3 TransformToCanvas(engine::Vec3 p);

 protected:
  void Start() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
