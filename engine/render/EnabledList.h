#pragma once
// The enabled instances of one drawable class: a component joins when it is enabled (its object
// active in the hierarchy) and leaves when it is disabled, so the renderer never walks the scene.
//
//   class Outline : public Component { ... EnabledList<Outline>::Place listed_; };
//   void Outline::OnEnable() { listed_.Join(this); }
//   void Outline::OnDisable() { listed_.Leave(); }   // and the place leaves when it goes

#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& All() { return items(); }

  // An item's place in the list, kept as a member of the item.
  class Place {
   public:
    Place() = default;
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() { Leave(); }

    void Join(T* item) {
      if (slot_ >= 0) return;
      slot_ = static_cast<int>(items().size());
      items().push_back(item);
      places().push_back(this);
    }
    // Moves the last item into the hole; drawing sorts what it needs, so order is not kept.
    void Leave() {
      if (slot_ < 0) return;
      const auto at = static_cast<std::size_t>(slot_);
      items()[at] = items().back();
      places()[at] = places().back();
      places()[at]->slot_ = slot_;
      items().pop_back();
      places().pop_back();
      slot_ = -1;
    }
    bool listed() const { return slot_ >= 0; }

   private:
    int slot_ = -1;
  };

 private:
  static std::vector<T*>& items() {
    static std::vector<T*> list;
    return list;
  }
  static std::vector<Place*>& places() {
    static std::vector<Place*> list;
    return list;
  }
};

}  // namespace engine
