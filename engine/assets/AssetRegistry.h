#pragma once
// The asset registry: every data asset of the run by resource path, in path order.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"

namespace engine {

class AssetRegistry {
 public:
  AssetRegistry() = default;
  AssetRegistry(const AssetRegistry&) = delete;
  AssetRegistry& operator=(const AssetRegistry&) = delete;

  // The registry of the running game; nullptr when none is installed.
  static AssetRegistry* Current();
  static void SetCurrent(AssetRegistry* registry);

  // Adds an asset under a resource path; an id that is taken already is an error (std::invalid_argument).
  template <class T>
  T& Create(std::string id) {
    auto asset = std::make_unique<T>();
    T& ref = *asset;
    Add(std::move(id), std::move(asset));
    return ref;
  }
  DataAsset& Add(std::string id, std::unique_ptr<DataAsset> asset);

  DataAsset* Find(std::string_view id) const;
  template <class T>
  T* Find(std::string_view id) const {
    return dynamic_cast<T*>(Find(id));
  }
  // Every asset of class T whose path is `path` or lies under it ("" is everything), in path order.
  template <class T>
  std::vector<T*> LoadAll(std::string_view path = {}) const {
    std::vector<T*> out;
    for (DataAsset* a : Under(path))
      if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
    return out;
  }
  std::vector<DataAsset*> Under(std::string_view path) const;
  std::size_t size() const { return assets_.size(); }

 private:
  std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> assets_;
};

}  // namespace engine
