#include "game/war/LevelProgress_Circle.h"

#include <string>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// A display standing on its own is kept across scene loads; one inside a world's interface goes
// with that interface (keeping it would keep the whole canvas), and the next world's takes over.
void LevelProgress_Circle::Awake() {
  if (instance && instance.get() != this) {
    runtime().Destroy(object());
    return;
  }
  instance = this;
  if (!object().parent()) object().KeepAcrossLoads();
}

void LevelProgress_Circle::OnDestroy() {
  if (instance.get() == this) instance.Reset();
}

void LevelProgress_Circle::RefreshAll(int levelNum) {
  const int n = isTestNum ? testLevel : levelNum;
  if (engine::Text* t = num1_text.get()) t->text = std::to_string(n);
  if (engine::Text* t = num2_text.get()) t->text = std::to_string(n + 1);
  if (engine::Image* fill = fillImage.get()) fill->SetFillAmount(0.f);
  targetFill = 0.f;
}

void LevelProgress_Circle::RefreshAll(int levelNum, engine::Vec4) { RefreshAll(levelNum); }

void LevelProgress_Circle::Fill_Change(float perc) { targetFill = perc; }

// A per-frame ease, so it runs faster at a higher frame rate.
void LevelProgress_Circle::Update() {
  if (engine::Image* fill = fillImage.get())
    fill->SetFillAmount(fill->fillAmount + (targetFill - fill->fillAmount) * kEase);
}

void LevelProgress_Circle::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<LevelProgress_Circle>("LevelProgress_Circle")
      .Fields("isTestNum", &LevelProgress_Circle::isTestNum, "testLevel", &LevelProgress_Circle::testLevel, "fillImage",
              &LevelProgress_Circle::fillImage, "num1_text", &LevelProgress_Circle::num1_text, "num2_text",
              &LevelProgress_Circle::num2_text);
}

}  // namespace game
