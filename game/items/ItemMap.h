#pragma once
// Counts per item type, in the order the types first appeared. Entries are only ever added: a type
// whose count falls to 0 keeps its place.

#include <vector>

namespace game {

class ItemType;

class ItemMap {
 public:
  struct Entry {
    ItemType* type;
    int count;
  };

  // The count of type, or nullptr when the type has no entry.
  int* Find(const ItemType& type);
  const int* Find(const ItemType& type) const;
  bool Contains(const ItemType& type) const { return Find(type) != nullptr; }
  // The entry of type, appended with count 0 when it has none.
  int& operator[](ItemType& type);

  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  // A handful of types at most, so a flat list beats any tree or hash.
  std::vector<Entry> entries_;
};

}  // namespace game
