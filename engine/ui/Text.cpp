/*
 * Describes the Text label to the class registry: its name, its base class and the fields it adds
 * to Graphic.
 */
#include "engine/ui/Text.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"

namespace engine {

void Text::RegisterClass(ClassRegistry& registry) {
  // Goes to the global enum registry whichever class registry was passed in, and comes before the
  // class because the alignment field is of this type. Each name is paired with its value
  // explicitly, so the list's order carries no meaning.
  EnumRegistry::Global().Register<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                             {"UpperCenter", TextAnchor::UpperCenter},
                                                             {"UpperRight", TextAnchor::UpperRight},
                                                             {"MiddleLeft", TextAnchor::MiddleLeft},
                                                             {"MiddleCenter", TextAnchor::MiddleCenter},
                                                             {"MiddleRight", TextAnchor::MiddleRight},
                                                             {"LowerLeft", TextAnchor::LowerLeft},
                                                             {"LowerCenter", TextAnchor::LowerCenter},
                                                             {"LowerRight", TextAnchor::LowerRight}});
  // Fields takes alternating names and member pointers, so a new field needs both, side by side.
  // Colour and raycastTarget belong to Graphic and are not repeated.
  registry.Register<Text>("Text").Base<Graphic>().Fields("text", &Text::text, "fontSize", &Text::fontSize, "alignment",
                                                         &Text::alignment, "wrap", &Text::wrap, "outlineColor",
                                                         &Text::outlineColor);
}

}  // namespace engine
