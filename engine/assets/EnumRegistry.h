#pragma once
// Names of enumeration values, so that content files and dumps use names instead of numbers.

#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

struct EnumInfo {
  std::string name;                                   // the enumeration's own name
  std::vector<std::pair<std::string, long long>> values;  // in declaration order
  const long long* Find(std::string_view valueName) const;
  const std::string* NameOf(long long value) const;
  std::string List() const;  // "Mine, Chop, Harvest, Slice"
};

class EnumRegistry {
 public:
  static EnumRegistry& Global();

  template <class E>
  void Register(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
    EnumInfo info{std::move(name), {}};
    for (const auto& [n, v] : values) info.values.emplace_back(n, static_cast<long long>(v));
    enums_[std::type_index(typeid(E))] = std::move(info);
  }
  const EnumInfo* Find(std::type_index type) const;

 private:
  std::unordered_map<std::type_index, EnumInfo> enums_;
};

}  // namespace engine
