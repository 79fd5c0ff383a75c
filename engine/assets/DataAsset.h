#pragma once
// Data assets: shared objects of content (item types, value assets, event assets) that live for the
// whole run, outside any scene, one instance per asset.

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class DataAsset : public Trackable {
 public:
  DataAsset() = default;
  DataAsset(const DataAsset&) = delete;
  DataAsset& operator=(const DataAsset&) = delete;
  ~DataAsset() override = default;

  // The resource path the asset is known by ("items/wood"); the name is its last part.
  const std::string& id() const { return id_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string_view ClassName() const;

 private:
  friend class AssetRegistry;
  std::string id_;
  std::string name_;
};

}  // namespace engine
