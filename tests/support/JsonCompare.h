#pragma once
// Compares two JSON values, numbers within a tolerance (rotations pass through quaternions), and
// says at which JSON path they first differ.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace testsupport {

// Numbers compare with a tolerance (rotations pass through quaternions); everything else exactly.
inline ::testing::AssertionResult SameJson(const nlohmann::json& a, const nlohmann::json& b,
                                           const std::string& at = "") {
  if (a.is_number() && b.is_number()) {
    if (std::abs(a.get<double>() - b.get<double>()) < 1e-3) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << at << ": " << a << " != " << b;
  }
  if (a.type() != b.type()) return ::testing::AssertionFailure() << at << ": " << a << " != " << b;
  if (a.is_object()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a << " != " << b;
    for (const auto& [k, v] : a.items()) {
      if (!b.contains(k)) return ::testing::AssertionFailure() << at << ": missing " << k;
      if (auto r = SameJson(v, b[k], at + "/" + k); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a << " != " << b;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (auto r = SameJson(a[i], b[i], at + "/" + std::to_string(i)); !r) return r;
    return ::testing::AssertionSuccess();
  }
  if (a == b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << at << ": " << a << " != " << b;
}

}  // namespace testsupport
