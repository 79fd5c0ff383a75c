#include "game/items/StackLayout_Grid3D.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"

namespace game {

StackLayout_Grid3D::Cell StackLayout_Grid3D::IndexDecompose(int cellIndex) const {
  const int per = rows * cols;
  const int c = per != 0 ? cellIndex % per : cellIndex;
  Cell cell;
  cell.col = cols != 0 ? c % cols : 0;
  cell.row = cols != 0 ? c / cols : c;
  cell.layer = per != 0 ? cellIndex / per : 0;
  return cell;
}

// With a reference the cell is the reference's size (its world box times its own local scale, as
// the stacked objects carry that scale too), and the grid's centre rises by half a cell so that
// the first layer stands on the centre instead of straddling it.
StackCell StackLayout_Grid3D::IndexToWorldPosition(int cellIndex) const {
  const Cell cell = IndexDecompose(cellIndex);
  engine::Vec3 size = cellsScale;
  engine::Vec3 middle = center;
  if (const engine::MeshRenderer* reference = scaleReference.get()) {
    const engine::MeshBounds bounds = reference->worldBounds();
    const engine::Vec3 box = bounds.max - bounds.min;
    size = cellsScale * (box * reference->transform().localScale());
    middle.y += box.y * cellsScale.y * 0.5f;
  }
  const engine::Vec3 step = cellsSpace + size;
  const engine::Vec3 offset{(static_cast<float>(cell.col) - (static_cast<float>(cols) * 0.5f - 0.5f)) * step.x,
                            static_cast<float>(cell.layer) * step.y,
                            (static_cast<float>(cell.row) - (static_cast<float>(rows) * 0.5f - 0.5f)) * step.z};
  StackCell out;
  out.position = transform().TransformPoint(rotation * offset + middle);
  out.rotation = transform().rotation() * rotation;
  out.scale = cellsScale;
  return out;
}

void StackLayout_Grid3D::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<StackLayout_Grid3D>("StackLayout_Grid3D")
      .Base<StackLayout>()
      .Fields("rows", &StackLayout_Grid3D::rows, "cols", &StackLayout_Grid3D::cols, "center",
              &StackLayout_Grid3D::center, "rotation", &StackLayout_Grid3D::rotation, "cellsSpace",
              &StackLayout_Grid3D::cellsSpace, "cellsScale", &StackLayout_Grid3D::cellsScale, "scaleReference",
              &StackLayout_Grid3D::scaleReference);
}

}  // namespace game
