#pragma once
// Limits that content must keep for a field, declared beside the field where its class registers
// it and checked when content sets it:
//
//   .Field("DropCount", &Minable::DropCount, engine::AtLeast(1))
//   .Field("graphicLevels", &Minable::graphicLevels, engine::NotEmpty())
//
// Number limits apply to numbers, to each component of a vector and to each element of a list;
// size limits to strings and lists.

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/LoadContext.h"
#include "engine/core/Math.h"

namespace engine {

struct FieldLimit {
  std::optional<double> min;  // inclusive, unless minExclusive
  std::optional<double> max;  // inclusive
  bool minExclusive = false;
  std::size_t minSize = 0;
  std::optional<std::size_t> maxSize;

  // "at least 1", "from 0 to 100", "above 0", "not empty", "at most 64 entries".
  std::string Describe() const;
  bool Allows(double value) const;
  bool AllowsSize(std::size_t size) const;
};

inline FieldLimit Range(double min, double max) {
  FieldLimit l;
  l.min = min;
  l.max = max;
  return l;
}
inline FieldLimit AtLeast(double min) {
  FieldLimit l;
  l.min = min;
  return l;
}
inline FieldLimit AtMost(double max) {
  FieldLimit l;
  l.max = max;
  return l;
}
inline FieldLimit Positive() {
  FieldLimit l = AtLeast(0.0);
  l.minExclusive = true;
  return l;
}
inline FieldLimit NotEmpty() {
  FieldLimit l;
  l.minSize = 1;
  return l;
}
inline FieldLimit MaxSize(std::size_t n) {
  FieldLimit l;
  l.maxSize = n;
  return l;
}
// Both limits at once: AtMost(64) & NotEmpty().
FieldLimit operator&(FieldLimit a, const FieldLimit& b);

namespace detail {
[[noreturn]] void FailNumberLimit(double value, const FieldLimit& limit, LoadContext& ctx);
[[noreturn]] void FailSizeLimit(std::size_t size, const FieldLimit& limit, LoadContext& ctx);
}  // namespace detail

template <class M>
concept LimitedNumbers = (std::is_arithmetic_v<M> && !std::is_same_v<M, bool>) || std::is_same_v<M, Vec2> ||
                         std::is_same_v<M, Vec3> || std::is_same_v<M, Vec4>;
// The kinds of field that take limits: numbers, vectors, strings, lists, and ranges of two bounds.
template <class M>
concept LimitableField = LimitedNumbers<M> || std::is_same_v<M, std::string> || requires(const M& m) {
  typename M::value_type;
  m.size();
  m.begin();
} || requires(const M& m) {
  requires LimitedNumbers<std::remove_cvref_t<decltype(m.min)>>;
  m.max;
};

// Checks a value that content has just set; fails at the place the context points at.
template <LimitableField M>
void CheckLimit(const M& value, const FieldLimit& limit, LoadContext& ctx) {
  if constexpr (std::is_arithmetic_v<M> && !std::is_same_v<M, bool>) {
    if (!limit.Allows(static_cast<double>(value))) detail::FailNumberLimit(static_cast<double>(value), limit, ctx);
  } else if constexpr (std::is_same_v<M, Vec2> || std::is_same_v<M, Vec3> || std::is_same_v<M, Vec4>) {
    for (int i = 0; i < M::length(); ++i) {
      if (limit.Allows(value[i])) continue;
      LoadContext::Step at(ctx, static_cast<std::size_t>(i));
      detail::FailNumberLimit(value[i], limit, ctx);
    }
  } else if constexpr (std::is_same_v<M, std::string>) {
    if (!limit.AllowsSize(value.size())) detail::FailSizeLimit(value.size(), limit, ctx);
  } else if constexpr (requires {
                         typename M::value_type;
                         value.size();
                         value.begin();
                       }) {
    if (!limit.AllowsSize(value.size())) detail::FailSizeLimit(value.size(), limit, ctx);
    using E = typename M::value_type;
    if constexpr (LimitedNumbers<E>) {
      if (!limit.min && !limit.max) return;
      std::size_t i = 0;
      for (const E& e : value) {
        LoadContext::Step at(ctx, i++);
        FieldLimit number = limit;
        number.minSize = 0;
        number.maxSize.reset();
        CheckLimit(e, number, ctx);
      }
    }
  } else {
    // A range of two bounds: both keep the limit.
    CheckLimit(value.min, limit, ctx);
    CheckLimit(value.max, limit, ctx);
  }
}

}  // namespace engine
