#pragma once
// A regular grid that turns a running index into a place: indices fill a row along +x (centred on
// the grid's centre), then rows behind it (−z), then layers above it (+y); past the last cell
// they wrap onto the first. World units.

#include <glm/vec3.hpp>

#include "engine/core/Math.h"

namespace game {

class GridSpace {
 public:
  engine::Vec3 topLeftCorner{0.f};
  engine::Vec3 Size{1.f};          // cell size along x, y and z
  glm::ivec3 CellCount{1, 1, 1};   // cells per row (x), layers (y), rows (z); counts below 1 act as 1
  engine::Vec3 CornerOffset{0.f};  // from the corner to the centre of cell 0

  GridSpace() = default;
  GridSpace(engine::Vec3 Center, glm::ivec3 CellCount, engine::Vec3 Size);

  // The centre of cell Index (negative indices count back from cell 0 along each axis).
  engine::Vec3 GetPos(int Index) const;
  // The same place from a corner (for previews drawn from a corner).
  static engine::Vec3 calculatePoint(engine::Vec3 topLeftCorner, glm::ivec3 CellCount, engine::Vec3 Size, int Index);
};

}  // namespace game
