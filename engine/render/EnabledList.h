#pragma once
// The enabled instances of one drawable class: a component joins when it is enabled (its object
// active in the hierarchy) and leaves when it is disabled, so the renderer never walks the scene.

#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& All() { return items(); }

  // slot is the member in which the item keeps its place (-1 while it is not listed).
  static void Add(T* item, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(items().size());
    items().push_back(item);
  }
  // Moves the last item into the hole; drawing sorts what it needs, so order is not kept.
  static void Remove(int& slot, int T::*slotMember) {
    if (slot < 0) return;
    auto& list = items();
    T* last = list.back();
    list[static_cast<std::size_t>(slot)] = last;
    last->*slotMember = slot;
    list.pop_back();
    slot = -1;
  }

 private:
  static std::vector<T*>& items() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace engine
