/*
 * Samples, reads and writes a float range, keeping the short form for a single value: 3 loads as
 * (3, 3) and is written back as 3, while [1, 4] stays a pair.
 */
#include "engine/render/FloatRange.h"

#include <nlohmann/json.hpp>

#include "engine/assets/FieldTraits.h"
#include "engine/core/Random.h"

namespace engine {

// Equal bounds return without drawing from `random`, so a fixed value does not advance its
// sequence.
float FloatRange::Pick(Random& random) const { return min == max ? min : random.Range(min, max); }

void FloatRange::FromJson(FloatRange& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_number()) {
    float v = 0.f;
    detail::ReadSingle(v, j, ctx);
    out = FloatRange(v);
    return;
  }
  if (!j.is_array() || j.size() != 2) ctx.Fail("expected a number or [min, max], found " + JsonKind(j));
  float bounds[2] = {0.f, 0.f};
  detail::ReadFloats(bounds, 2, 2, j, ctx);
  if (bounds[0] > bounds[1]) ctx.Fail("the minimum is above the maximum");
  out = FloatRange(bounds[0], bounds[1]);
}

nlohmann::json FloatRange::ToJson(const FloatRange& in, const WriteContext&) {
  if (in.min == in.max) return in.min;
  return nlohmann::json::array({in.min, in.max});
}

}  // namespace engine
