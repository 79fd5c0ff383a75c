#pragma once
// A number picked at random between two bounds; content gives one number (both bounds) or [min, max].

#include <nlohmann/json_fwd.hpp>

namespace engine {

class LoadContext;
class Random;
struct WriteContext;

struct FloatRange {
  float min = 0.f;
  float max = 0.f;

  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}
  FloatRange(float lo, float hi) : min(lo), max(hi) {}

  float Pick(Random& random) const;

  static void FromJson(FloatRange& out, const nlohmann::json& j, LoadContext& ctx);
  static nlohmann::json ToJson(const FloatRange& in, const WriteContext& wc);
};

}  // namespace engine
