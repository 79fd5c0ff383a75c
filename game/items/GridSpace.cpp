#include "game/items/GridSpace.h"

#include <algorithm>

namespace game {

namespace {

struct Cell {
  int col, row, layer;
};

// C++ division and remainder truncate toward zero, as the layout expects. A count of 0 (a content
// slip) would divide by zero, so every axis has at least one cell.
Cell Decompose(glm::ivec3 count, int index) {
  const int cx = std::max(count.x, 1);
  const int cy = std::max(count.y, 1);
  const int cz = std::max(count.z, 1);
  return {index % cx, (index / cx) % cz, (index / (cx * cz)) % cy};
}

}  // namespace

// Only the x extent uses the cell count: the first row is centred on Center along x and stands at
// Center.z, with the corner half a cell in front of it.
GridSpace::GridSpace(engine::Vec3 Center, glm::ivec3 CellCount, engine::Vec3 Size)
    : topLeftCorner(Center - engine::kRight * Size.x * 0.5f * static_cast<float>(CellCount.x) +
                    engine::kForward * Size.z * 0.5f),
      Size(Size),
      CellCount(CellCount),
      CornerOffset(Size.x * 0.5f, 0.f, -Size.z * 0.5f) {}

engine::Vec3 GridSpace::GetPos(int Index) const {
  const Cell c = Decompose(CellCount, Index);
  return {topLeftCorner.x + CornerOffset.x + Size.x * static_cast<float>(c.col),
          topLeftCorner.y + CornerOffset.y + Size.y * static_cast<float>(c.layer),
          topLeftCorner.z + CornerOffset.z - Size.z * static_cast<float>(c.row)};
}

engine::Vec3 GridSpace::calculatePoint(engine::Vec3 topLeftCorner, glm::ivec3 CellCount, engine::Vec3 Size, int Index) {
  const Cell c = Decompose(CellCount, Index);
  return {topLeftCorner.x + Size.x * 0.5f + Size.x * static_cast<float>(c.col),
          topLeftCorner.y + Size.y * static_cast<float>(c.layer),
          topLeftCorner.z - Size.z * static_cast<float>(c.row) - Size.z * 0.5f};
}

}  // namespace game
