#pragma once
// A stack laid out in a rotated 3D grid around a centre in the component's local space: rows ×
// cols cells per layer, layers upward; cell size from a factor or from a reference renderer's size.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/StackLayout.h"

namespace game {

class StackLayout_Grid3D : public StackLayout {
 public:
  struct Cell {
    int row = 0;
    int col = 0;
    int layer = 0;
  };

  int rows = 2;
  int cols = 2;
  engine::Vec3 center{0.f};                          // local units
  engine::Quat rotation{engine::kIdentity};          // the grid's turn relative to the component
  engine::Vec3 cellsSpace{0.f};                      // extra gap between cells per axis, local units
  engine::Vec3 cellsScale{1.f};                      // size factor of a cell
  engine::Ref<engine::MeshRenderer> scaleReference;  // its size sets the cell size; may be empty

  StackCell IndexToWorldPosition(int cellIndex) const override;
  // Row, column and layer of cellIndex. With no column, every cell stands in column 0.
  Cell IndexDecompose(int cellIndex) const;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
