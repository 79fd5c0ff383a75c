/*
 * Owns the assets in a map sorted by id and names an asset's class from its runtime type. Add
 * stores the id both on the asset and as its key; Find looks up one id, and Under scans them all
 * for a path.
 */
#include "engine/assets/AssetRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

namespace engine {

namespace {
AssetRegistry* gCurrent = nullptr;
}

std::string_view DataAsset::ClassName() const {
  // The returned view points into this thread's buffer, which the next call on the same thread
  // overwrites.
  thread_local std::string name;
  int status = 0;
  char* d = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
  name = status == 0 && d ? d : typeid(*this).name();
  std::free(d);
  // The search runs back from the first '<', so scopes inside template arguments are passed over:
  // a::B<c::D> gives B<c::D>.
  const auto cut = name.rfind("::", name.find('<'));
  if (cut != std::string::npos) name = name.substr(cut + 2);
  return name;
}

AssetRegistry* AssetRegistry::Current() { return gCurrent; }
void AssetRegistry::SetCurrent(AssetRegistry* registry) { gCurrent = registry; }

DataAsset& AssetRegistry::Add(std::string id, std::unique_ptr<DataAsset> asset) {
  if (assets_.count(id)) throw std::invalid_argument("asset '" + id + "' exists already");
  asset->id_ = id;
  if (asset->name_.empty()) {
    const auto slash = id.rfind('/');
    asset->name_ = slash == std::string::npos ? id : id.substr(slash + 1);
  }
  DataAsset& ref = *asset;
  assets_.emplace(std::move(id), std::move(asset));
  return ref;
}

DataAsset* AssetRegistry::Find(std::string_view id) const {
  auto it = assets_.find(id);
  return it == assets_.end() ? nullptr : it->second.get();
}

std::vector<DataAsset*> AssetRegistry::Under(std::string_view path) const {
  std::vector<DataAsset*> out;
  for (const auto& [id, asset] : assets_) {
    // The slash test keeps to whole path parts: "anim" matches "anim/Run" but not "animals/Cat".
    const bool match = path.empty() || id == path ||
                       (id.size() > path.size() && id.compare(0, path.size(), path) == 0 && id[path.size()] == '/');
    if (match) out.push_back(asset.get());
  }
  return out;
}

}  // namespace engine
