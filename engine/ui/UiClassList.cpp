#include "engine/ui/UiClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiClasses(ClassRegistry& registry) {
  RectOffset::RegisterClass(registry);
  Canvas::RegisterClass(registry);
  RectTransform::RegisterClass(registry);
  Graphic::RegisterClass(registry);
  Image::RegisterClass(registry);
  Text::RegisterClass(registry);
  Button::RegisterClass(registry);
  CanvasGroup::RegisterClass(registry);
  HorizontalOrVerticalLayoutGroup::RegisterClass(registry);
  HorizontalLayoutGroup::RegisterClass(registry);
  VerticalLayoutGroup::RegisterClass(registry);
}

}  // namespace engine
