/*
 * Tests numbers and sizes against optional bounds and turns a broken bound into a load failure.
 * CheckLimit in the header calls Allows or AllowsSize and, on false, one of the Fail functions,
 * which puts the value and the text of Describe into the message. An unset bound lets everything
 * through on its side.
 */
#include "engine/assets/FieldLimit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {

namespace {
// Numbers as a designer wrote them: 1, 0.25, 1e+06, never 17 digits of a double.
std::string Number(double v) {
  std::ostringstream out;
  out.precision(6);
  out << v;
  return out.str();
}
}  // namespace

// For AtMost(64) & NotEmpty() the numbers part is "at most 64" and the sizes part "not empty",
// giving "not empty, each at most 64".
std::string FieldLimit::Describe() const {
  std::string numbers;
  if (min && max) numbers = "from " + Number(*min) + " to " + Number(*max);
  else if (min) numbers = (minExclusive ? "above " : "at least ") + Number(*min);
  else if (max) numbers = "at most " + Number(*max);
  std::string sizes;
  if (minSize == 1 && !maxSize) sizes = "not empty";
  else if (minSize > 0 && maxSize) sizes = "from " + std::to_string(minSize) + " to " + std::to_string(*maxSize) + " entries";
  else if (minSize > 0) sizes = "at least " + std::to_string(minSize) + " entries";
  else if (maxSize) sizes = "at most " + std::to_string(*maxSize) + " entries";
  if (!numbers.empty() && !sizes.empty()) return sizes + ", each " + numbers;
  return numbers.empty() ? sizes : numbers;
}

bool FieldLimit::Allows(double value) const {
  // The comparisons are negated so that NaN, which compares false with everything, is refused once
  // a bound is set.
  if (min && (minExclusive ? !(value > *min) : !(value >= *min))) return false;
  if (max && !(value <= *max)) return false;
  return true;
}

bool FieldLimit::AllowsSize(std::size_t size) const { return size >= minSize && (!maxSize || size <= *maxSize); }

FieldLimit operator&(FieldLimit a, const FieldLimit& b) {
  // On equal minimums the exclusive one wins, being stricter: AtLeast(0) & Positive() refuses 0.
  if (b.min && (!a.min || *b.min > *a.min || (*b.min == *a.min && b.minExclusive))) {
    a.min = b.min;
    a.minExclusive = b.minExclusive;
  }
  if (b.max && (!a.max || *b.max < *a.max)) a.max = b.max;
  a.minSize = std::max(a.minSize, b.minSize);
  if (b.maxSize && (!a.maxSize || *b.maxSize < *a.maxSize)) a.maxSize = b.maxSize;
  return a;
}

namespace detail {

void FailNumberLimit(double value, const FieldLimit& limit, LoadContext& ctx) {
  ctx.Fail(Number(value) + " is outside the field's limit (" + limit.Describe() + ")");
}

void FailSizeLimit(std::size_t size, const FieldLimit& limit, LoadContext& ctx) {
  ctx.Fail(std::to_string(size) + (size == 1 ? " entry" : " entries") + " is outside the field's limit (" +
           limit.Describe() + ")");
}

}  // namespace detail

}  // namespace engine
