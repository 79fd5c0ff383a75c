/*
 * Matches types by address in a linear scan, so two types with equal contents keep separate
 * counts.
 */
#include "game/items/ItemMap.h"

namespace game {

int* ItemMap::Find(const ItemType& type) {
  for (Entry& e : entries_)
    if (e.type == &type) return &e.count;
  return nullptr;
}

const int* ItemMap::Find(const ItemType& type) const {
  for (const Entry& e : entries_)
    if (e.type == &type) return &e.count;
  return nullptr;
}

int& ItemMap::operator[](ItemType& type) {
  if (int* count = Find(type)) return *count;
  // Appending may move the list, so count pointers and references handed out earlier must not be
  // kept across it.
  entries_.push_back({&type, 0});
  return entries_.back().count;
}

}  // namespace game
