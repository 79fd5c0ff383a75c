#pragma once
// A flat grid of points on the ground (x and z) for finding the nearest of many units: built in
// one pass over the units, each query looks only at the cells around its point, ring by ring,
// until no nearer unit can lie further out. Cell size in world units.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class UnitGrid {
 public:
  static constexpr int kNone = -1;

  explicit UnitGrid(float cellSize = 4.f) : cellSize_(cellSize) {}

  // Replaces the grid's contents with these points; their indices are what Nearest returns.
  void Build(std::span<const engine::Vec3> points);
  // The index of the point nearest to `at` over the ground, or kNone when the grid is empty.
  int Nearest(engine::Vec3 at) const;
  std::size_t size() const { return points_.size(); }

 private:
  struct Cell {
    int x, z;
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  struct CellHash {
    std::size_t operator()(const Cell& c) const {
      return std::hash<std::int64_t>()((static_cast<std::int64_t>(c.x) << 32) ^ static_cast<std::uint32_t>(c.z));
    }
  };
  Cell CellOf(engine::Vec3 p) const;

  float cellSize_;
  std::vector<engine::Vec3> points_;
  std::unordered_map<Cell, std::vector<int>, CellHash> cells_;
  int minX_ = 0, maxX_ = 0, minZ_ = 0, maxZ_ = 0;  // the occupied cells' bounds
};

}  // namespace game
