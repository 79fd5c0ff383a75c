#pragma once
// The meshes built so far, by key: each shape with its parameters is built once per run.

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class MeshCache {
 public:
  // The cache of the run.
  static MeshCache& Global();

  // The mesh of a key, built on first use; the reference stays valid for the cache's life.
  const MeshData& Get(const MeshKey& key);
  // The same mesh's index in the cache, a stable small number (for the GPU side's own tables).
  std::size_t IndexOf(const MeshKey& key);
  const MeshData& At(std::size_t index) const { return *entries_[index].mesh; }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    MeshKey key;
    std::unique_ptr<MeshData> mesh;
  };
  // A few dozen keys at most: a linear search over a flat list beats hashing here.
  std::vector<Entry> entries_;
};

}  // namespace engine
