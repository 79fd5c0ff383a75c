#pragma once
// How each kind of field is copied from a template to its copy.

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// Maps the parts of a template (objects, components) to the matching parts of its copy.
using RemapTable = std::unordered_map<const Trackable*, Trackable*>;

template <class M>
struct FieldTraits {
  static void Copy(M& dst, const M& src, const RemapTable&) { dst = src; }
};

// A reference to a part of the template points at the matching part of the copy; any other
// reference (a data asset, an object elsewhere in the scene) is kept as it is.
template <class T>
struct FieldTraits<Ref<T>> {
  static void Copy(Ref<T>& dst, const Ref<T>& src, const RemapTable& remap) {
    T* target = src.get();
    if (target) {
      auto it = remap.find(static_cast<const Trackable*>(target));
      if (it != remap.end()) {
        dst.Reset(dynamic_cast<T*>(it->second));
        return;
      }
    }
    dst = src;
  }
};

template <class E>
struct FieldTraits<std::vector<E>> {
  static void Copy(std::vector<E>& dst, const std::vector<E>& src, const RemapTable& remap) {
    dst.clear();
    dst.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) FieldTraits<E>::Copy(dst[i], src[i], remap);
  }
};

}  // namespace engine
