#pragma once
// A polyline through given points, drawn as a camera-facing ribbon with width and colour blended
// from the first point to the last.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/EnabledList.h"

namespace engine {

class LineRenderer : public Component {
 public:
  // World units, or the object's local units when useWorldSpace is false.
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;  // world units
  float endWidth = 0.1f;    // world units
  Vec4 startColor{1.f};
  Vec4 endColor{1.f};
  bool additive = false;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Grows or shrinks the list; new points repeat the last one (or the origin).
  void SetPositionCount(int count);
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  // The points in world units.
  std::vector<Vec3> WorldPositions() const;

  // The components drawn this frame: enabled, on objects active in the hierarchy.
  static const std::vector<LineRenderer*>& Enabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  EnabledList<LineRenderer>::Place listed_;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
