#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Clamp(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
}  // namespace

void Image::SetFillAmount(float amount) { fillAmount = Clamp(amount); }

float Image::clampedFillAmount() const { return Clamp(fillAmount); }

}  // namespace engine
