/*
 * Describes the interface classes to a class registry, spelling out each one's name, base, fields
 * and operations in one place. RegisterUiClasses first registers the enumerations, then the
 * RectOffset record, then the components with each base ahead of the classes derived from it. Each
 * entry ties a quoted name to a member pointer. Renaming a C++ member therefore leaves its
 * registered name as it was, and a new member stays unregistered until a line is added for it.
 */
#include "engine/ui/UiClassRegistration.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/assets/WiredEvent.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {
// Pairs each enumerator with its name by hand, so an enumerator added to either type needs a line
// here too.
void RegisterEnums(EnumRegistry& e) {
  e.Register<ImageFillMethod>("ImageFillMethod", {{"None", ImageFillMethod::None},
                                                  {"Horizontal", ImageFillMethod::Horizontal},
                                                  {"Vertical", ImageFillMethod::Vertical},
                                                  {"Radial360", ImageFillMethod::Radial360}});
  // The names follow a 3 by 3 grid, row by row from the top. AnchorX and AnchorY depend on the
  // same order in the enum itself: MiddleRight is 5, so 5 % 3 = 2 gives x 1 and 5 / 3 = 1 gives y
  // 0.5.
  e.Register<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                        {"UpperCenter", TextAnchor::UpperCenter},
                                        {"UpperRight", TextAnchor::UpperRight},
                                        {"MiddleLeft", TextAnchor::MiddleLeft},
                                        {"MiddleCenter", TextAnchor::MiddleCenter},
                                        {"MiddleRight", TextAnchor::MiddleRight},
                                        {"LowerLeft", TextAnchor::LowerLeft},
                                        {"LowerCenter", TextAnchor::LowerCenter},
                                        {"LowerRight", TextAnchor::LowerRight}});
}
}  // namespace

void RegisterUiClasses(ClassRegistry& r) {
  // Enumerations go to the global registry, not to r, and come first because fields such as
  // alignment use them.
  RegisterEnums(EnumRegistry::Global());
  // A plain record: the one entry here without a base.
  r.Register<RectOffset>("RectOffset")
      .Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
  r.Register<Canvas>("Canvas")
      .Base<Component>()
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
      .Field("sortingOrder", &Canvas::sortingOrder);
  // Operation registers a method under a name, where Field registers a data member.
  r.Register<RectTransform>("RectTransform")
      .Base<Component>()
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Operation("Stretch", &RectTransform::Stretch);
  // Registered before Image and Text, which name it as their base. The colour and raycastTarget
  // fields are listed here once and not repeated in either.
  r.Register<Graphic>("Graphic").Base<Component>().Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
  r.Register<Image>("Image")
      .Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect)
      .Operation("SetFillAmount", &Image::SetFillAmount);
  // Only what Text adds to Graphic. Its constructor turns the inherited raycastTarget off, so a
  // label starts with a different value from the one Graphic declares if that is true.
  r.Register<Text>("Text")
      .Base<Graphic>()
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("outlineColor", &Text::outlineColor);
  // A Component rather than a Graphic: it has no colour field of its own kind from Graphic, but
  // three state colours and a targetGraphic.
  r.Register<Button>("Button")
      .Base<Component>()
      .Field("interactable", &Button::interactable)
      .Field("onClick", &Button::onClick)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor)
      .Operation("Click", &Button::Click);
  r.Register<CanvasGroup>("CanvasGroup")
      .Base<Component>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  using Group = HorizontalOrVerticalLayoutGroup;
  // The settings common to both directions are registered on the shared base, so a new common
  // field belongs here and not in the two entries below.
  r.Register<Group>("HorizontalOrVerticalLayoutGroup")
      .Base<Component>()
      .Field("padding", &Group::padding)
      .Field("spacing", &Group::spacing)
      .Field("childAlignment", &Group::childAlignment)
      .Field("childControlWidth", &Group::childControlWidth)
      .Field("childControlHeight", &Group::childControlHeight)
      .Field("reverseArrangement", &Group::reverseArrangement)
      .Operation("ForceRebuild", &Group::ForceRebuild);
  // Neither direction adds fields. VerticalLayoutGroup, for one, differs by the true that its
  // constructor passes to the shared base.
  r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<Group>();
  r.Register<VerticalLayoutGroup>("VerticalLayoutGroup").Base<Group>();
}

}  // namespace engine
