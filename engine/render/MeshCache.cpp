#include "engine/render/MeshCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

MeshCache& MeshCache::Global() {
  static MeshCache cache;
  return cache;
}

// Keys are normalised first, so that parameters a shape ignores do not make duplicate meshes.
std::size_t MeshCache::IndexOf(const MeshKey& requested) {
  MeshKey key = requested;
  key.segments = std::clamp(key.segments, 3, 64);
  const bool round = key.shape == MeshShape::Sphere || key.shape == MeshShape::Cylinder ||
                     key.shape == MeshShape::Cone || key.shape == MeshShape::Capsule;
  if (!round) key.segments = 0;
  // Capsules of every proportion would each make a mesh; steps of 1/20 of the width are plenty.
  key.capsuleHeight =
      key.shape == MeshShape::Capsule ? std::round(std::max(1.f, key.capsuleHeight) * 20.f) / 20.f : 0.f;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].key == key) return i;
  entries_.push_back({key, std::make_unique<MeshData>(BuildMesh(key))});
  return entries_.size() - 1;
}

const MeshData& MeshCache::Get(const MeshKey& key) { return *entries_[IndexOf(key)].mesh; }

}  // namespace engine
