/*
 * Registers the interface classes from a single type list handed to RegisterClasses.
 */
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
  // Bases stand ahead of the classes built on them: Graphic before Image and Text,
  // HorizontalOrVerticalLayoutGroup before its two variants. Put a new class after its base.
  RegisterClasses<RectOffset, Canvas, RectTransform, Graphic, Image, Text, Button, CanvasGroup,
                  HorizontalOrVerticalLayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup>(registry);
}

}  // namespace engine
