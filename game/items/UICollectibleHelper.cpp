/*
 * Converts world points and screen pixels into one canvas space, measured from the canvas centre,
 * and launches collectibles between them. Start fills static state that the static methods read,
 * so it must run before they are called, and the latest Start wins.
 */
#include "game/items/UICollectibleHelper.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/items/Collectible.h"

namespace game {

// An overlay canvas covers the screen: its centre is the screen's centre, and its world scale is
// the number of pixels per canvas unit.
void UICollectibleHelper::Start() {
  cam = engine::Camera::main();
  _transform = &object();
  const auto* canvas = object().GetComponentInParent<engine::Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.f;
  const engine::Vec2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  canvasPos = {screen.x * 0.5f, screen.y * 0.5f, 0.f};
  canvasSize = {scale, scale, 1.f};
  // A 1080 x 1920 screen at scale 2 gives 540 x 960 canvas units.
  canvasRect = screen / scale;
}

Collectible* UICollectibleHelper::CollectUIItem(Collectible& uiItem, engine::Vec3 worldPos, engine::Vec3 targetpos,
                                                int amount, std::function<void(int)> callBack, float startDelay,
                                                float delay) {
  return uiItem.Create(_transform.get(), ProjectOnScreen(worldPos), TransformToCanvas(targetpos), amount,
                       std::move(callBack), startDelay, delay);
}

engine::Vec3 UICollectibleHelper::ProjectOnScreen(engine::Vec3 p) {
  // With no camera the point falls at the viewport's middle, which becomes canvas (0, 0).
  const engine::Vec3 v = cam ? cam->WorldToViewportPoint(p) : engine::Vec3(0.5f, 0.5f, 0.f);
  const float w = canvasRect.x;
  const float h = canvasRect.y;
  // Viewport x runs from 0 to 1: on a canvas 540 wide, 0.75 gives 405 - 270 = 135.
  return {v.x * w - w * 0.5f, v.y * h - h * 0.5f, v.z};
}

engine::Vec3 UICollectibleHelper::TransformToCanvas(engine::Vec3 p) {
  // On that screen, pixel x 810 gives (810 - 540) / 2 = 135, matching ProjectOnScreen's units.
  return {(p.x - canvasPos.x) / canvasSize.x, (p.y - canvasPos.y) / canvasSize.y, 0.f};
}

void UICollectibleHelper::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<UICollectibleHelper>("UICollectibleHelper");
}

}  // namespace game
