#include "game/army/UnitGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

UnitGrid::Cell UnitGrid::CellOf(engine::Vec3 p) const {
  return {static_cast<int>(std::floor(p.x / cellSize_)), static_cast<int>(std::floor(p.z / cellSize_))};
}

void UnitGrid::Build(std::span<const engine::Vec3> points) {
  points_.assign(points.begin(), points.end());
  for (auto& [cell, list] : cells_) list.clear();
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Cell c = CellOf(points_[i]);
    cells_[c].push_back(static_cast<int>(i));
    if (i == 0) {
      minX_ = maxX_ = c.x;
      minZ_ = maxZ_ = c.z;
    } else {
      minX_ = std::min(minX_, c.x);
      maxX_ = std::max(maxX_, c.x);
      minZ_ = std::min(minZ_, c.z);
      maxZ_ = std::max(maxZ_, c.z);
    }
  }
}

// Ring r holds the cells at Chebyshev distance r from the query's cell; any point in it lies at
// least (r - 1) cells away, so once that exceeds the best distance found, the search is over.
// Ties keep the lower index, so the answer does not depend on how the cells are stored.
int UnitGrid::Nearest(engine::Vec3 at) const {
  if (points_.empty()) return kNone;
  const Cell centre = CellOf(at);
  const int reach = std::max({std::abs(centre.x - minX_), std::abs(centre.x - maxX_), std::abs(centre.z - minZ_),
                              std::abs(centre.z - maxZ_)});
  int best = kNone;
  float bestSqr = std::numeric_limits<float>::max();
  const auto visit = [&](int cx, int cz) {
    const auto it = cells_.find({cx, cz});
    if (it == cells_.end()) return;
    for (const int i : it->second) {
      const float dx = points_[i].x - at.x, dz = points_[i].z - at.z;
      const float d = dx * dx + dz * dz;
      if (d < bestSqr || (d == bestSqr && i < best)) {
        bestSqr = d;
        best = i;
      }
    }
  };
  for (int r = 0; r <= reach; ++r) {
    if (best != kNone) {
      const float gap = static_cast<float>(r - 1) * cellSize_;
      if (gap > 0.f && gap * gap > bestSqr) break;
    }
    if (r == 0) {
      visit(centre.x, centre.z);
      continue;
    }
    for (int d = -r; d <= r; ++d) {
      visit(centre.x + d, centre.z - r);
      visit(centre.x + d, centre.z + r);
    }
    for (int d = -r + 1; d <= r - 1; ++d) {
      visit(centre.x - r, centre.z + d);
      visit(centre.x + r, centre.z + d);
    }
  }
  return best;
}

}  // namespace game
