#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"

namespace engine {

namespace {
float Clamp(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
}  // namespace

void Image::SetFillAmount(float amount) { fillAmount = Clamp(amount); }

float Image::clampedFillAmount() const { return Clamp(fillAmount); }

void Image::RegisterClass(ClassRegistry& registry) {
  EnumRegistry::Global().Register<ImageFillMethod>("ImageFillMethod", {{"None", ImageFillMethod::None},
                                                                       {"Horizontal", ImageFillMethod::Horizontal},
                                                                       {"Vertical", ImageFillMethod::Vertical},
                                                                       {"Radial360", ImageFillMethod::Radial360}});
  registry.Register<Image>("Image")
      .Base<Graphic>()
      .Fields("sprite", &Image::sprite, "fillAmount", &Image::fillAmount, "fillMethod", &Image::fillMethod,
              "fillOrigin", &Image::fillOrigin, "fillClockwise", &Image::fillClockwise, "preserveAspect",
              &Image::preserveAspect)
      .Operation("SetFillAmount", &Image::SetFillAmount);
}

}  // namespace engine
