#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace {

// The class name is the C++ type's own name without its namespace, so that dumps and logs use the
// game's names without every class having to spell them out.
std::string GameName(const std::type_info& info) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string full = status == 0 && demangled ? demangled.get() : info.name();
  // Keep template arguments whole; drop the namespace of the outer name only.
  const auto angle = full.find('<');
  const auto cut = full.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  return cut == std::string::npos ? full : full.substr(cut + 2);
}

std::unordered_map<std::type_index, std::unique_ptr<ComponentType>>& Types() {
  static auto* types = new std::unordered_map<std::type_index, std::unique_ptr<ComponentType>>();
  return *types;
}

}  // namespace

ComponentType::ComponentType(const std::type_info& info, TypeKey key) : key_(key), name_(GameName(info)) {}

const ComponentType& ComponentType::Find(const std::type_info& info, TypeKey key) {
  auto& slot = Types()[std::type_index(info)];
  if (!slot) slot = std::make_unique<ComponentType>(info, key);
  else if (key && !slot->key_) slot->key_ = key;
  return *slot;
}

}  // namespace engine
