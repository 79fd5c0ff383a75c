#pragma once
// The circular level display of the interface: the current and the next level's numbers around a
// ring that eases toward a share of the way to the next level. One lives at a time; a later one
// removes itself.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelProgress_Circle : public engine::Component {
 public:
  static constexpr float kEase = 0.1f;  // share of the gap the fill closes each frame

  static inline engine::Ref<LevelProgress_Circle> instance;

  bool isTestNum = false;  // show testLevel whatever is passed
  int testLevel = 0;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Text> num1_text;  // the current level
  engine::Ref<engine::Text> num2_text;  // the next level
  float targetFill = 0.f;               // 0..1 of the ring

  // Shows levelNum and the one after it, and empties the ring.
  void RefreshAll(int levelNum);
  // The colour is not used: the ring keeps its content colour.
  void RefreshAll(int levelNum, engine::Vec4 fillColor);
  // Where the ring eases to (0..1).
  void Fill_Change(float perc);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
