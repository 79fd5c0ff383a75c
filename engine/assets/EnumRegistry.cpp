/*
 * Keeps one process-wide table of enumeration names by C++ type, searched in declaration order to
 * turn names into values and back.
 */
#include "engine/assets/EnumRegistry.h"

namespace engine {

EnumRegistry& EnumRegistry::Global() {
  static EnumRegistry registry;
  return registry;
}

const EnumInfo* EnumRegistry::Find(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

const long long* EnumInfo::Find(std::string_view valueName) const {
  for (const auto& [n, v] : values)
    if (n == valueName) return &v;
  return nullptr;
}

// When two names share a value, the first one declared is returned.
const std::string* EnumInfo::NameOf(long long value) const {
  for (const auto& [n, v] : values)
    if (v == value) return &n;
  return nullptr;
}

std::string EnumInfo::List() const {
  std::string out;
  for (const auto& [n, v] : values) {
    if (!out.empty()) out += ", ";
    out += n;
  }
  return out;
}

}  // namespace engine
